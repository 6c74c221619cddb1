/*
 * Turns drum beats into enemies: beats add to a spawn debt, and each whole unit of it pays for one
 * draw from the village's weighted table. `Begin` sets up a night and must come before any spawn;
 * `End` destroys what is left of it. Spawned enemies and the owls split off a boss all pass
 * through `Track`, which listens to them and keeps them in `_alive` until they are removed.
 * Listeners may end the night in the middle of a call, hence the repeated tests of `_running`.
 */
#include "Scripts/Enemies/WaveDirector.h"

#include "Scripts/Core/DrumConductor.h"
#include "Scripts/Enemies/MotherShadow.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Guardian/GuardianCords.h"
#include "Scripts/Village/VillageDefinition.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Enemies {

void WaveDirector::Begin(Core::DrumConductor& drum, Village::VillageRuntime& village,
                         Guardian::GuardianController& guardian, Guardian::GuardianCords& cords, int nightNumber,
                         int seed, std::function<float()> nightProgress, bool entersOnBeat) {
    // Must come before `_drum` is replaced, since `End` unsubscribes from the drum of the previous
    // night.
    End();
    _drum = drum;
    _village = village;
    _guardian = guardian;
    _cords = cords;
    _nightNumber = nightNumber;
    _nightProgress = std::move(nightProgress);
    _random = Engine::Random(seed);
    _spawnDebt = 0;
    _spawned = 0;
    _dispelled = 0;
    _running = true;
    _bossSpawned = false;
    if (entersOnBeat)
        drum.OnBeat.Subscribe(*this, [this](int) { HandleBeat(); });
}

void WaveDirector::End() {
    if (_drum)
        _drum->OnBeat.Unsubscribe(*this);
    _running = false;
    // The loop relies on destroyed enemies raising no `OnRemoved`; `HandleRemoved` would erase
    // from `_alive` while it is being walked.
    for (const auto& enemy : _alive)
        if (enemy)
            enemy->Object().Destroy();
    _alive.clear();
}

void WaveDirector::HandleBeat() {
    const Village::VillageDefinition& definition = _village->Definition();
    const float progress = _nightProgress();
    // Fractions carry over: at 0.4 a beat the debt reaches 1.2 on the third beat, one enemy comes,
    // and 0.2 remains.
    _spawnDebt += Engine::Lerp(definition.SpawnRateStart, definition.SpawnRateEnd, progress) *
                  definition.SpawnRateMultiplier(_nightNumber);

    // Whoever hears of a spawn may end the night.
    while (_running && _spawnDebt >= 1) {
        _spawnDebt -= 1;
        Spawn(PickPrefab());
    }

    const bool bossIsDue =
        definition.BossPrefab && _nightNumber >= definition.BossFromNight && progress >= BossProgress;
    if (_running && bossIsDue && !_bossSpawned) {
        // Set before the spawn, so that a template that yields no enemy is not tried again on
        // every beat.
        _bossSpawned = true;
        if (auto* mother = dynamic_cast<MotherShadow*>(Spawn(definition.BossPrefab)))
            OnBossArrived.Raise(*mother);
    }
}

const Engine::Template* WaveDirector::PickPrefab() {
    const auto& table = _village->Definition().SpawnTable;
    const auto canCome = [&](const Village::EnemySpawnEntry& entry) {
        return entry.Weight > 0 && _nightNumber >= entry.FromNight;
    };

    float total = 0;
    for (const auto& entry : table)
        if (canCome(entry))
            total += entry.Weight;
    // With nothing to pick, `SpawnAt` gets null and makes no enemy, but the debt has been paid all
    // the same.
    if (total <= 0)
        return nullptr;

    // Should rounding leave something of the draw, the last entry that can come takes it.
    float left = total * _random.Real();
    const Engine::Template* picked = nullptr;
    for (const auto& entry : table) {
        if (!canCome(entry))
            continue;
        picked = entry.Prefab;
        // With weights 3 and 1, a draw of 0.5 leaves 2 - 3 and picks the first; 0.9 leaves 3.6 - 3
        // - 1 and picks the second.
        left -= entry.Weight;
        if (left <= 0)
            break;
    }
    return picked;
}

EnemyBase* WaveDirector::Spawn(const Engine::Template* recipe) {
    return SpawnAt(recipe, _village->SpawnPoint(_random.Real()));
}

EnemyBase* WaveDirector::SpawnAt(const Engine::Template* recipe, Engine::Vec2 position) {
    EnemyBase* enemy = recipe ? EnemyBase::Instantiate(*recipe, Object(), position) : nullptr;
    if (enemy) {
        enemy->Bind(*_village, *_guardian, *_cords);
        Track(*enemy);
    }
    return enemy;
}

void WaveDirector::Track(EnemyBase& enemy) {
    enemy.OnDispelled.Subscribe(*this, &WaveDirector::HandleDispelled);
    enemy.OnRemoved.Subscribe(*this, &WaveDirector::HandleRemoved);
    if (auto* mother = dynamic_cast<MotherShadow*>(&enemy))
        mother->OnSplit.Subscribe(*this, &WaveDirector::Track);
    _alive.emplace_back(enemy);
    ++_spawned;
    // Raised last: if a listener ends the night, the enemy must already be in `_alive` for `End`
    // to destroy it.
    OnEnemySpawned.Raise(enemy);
}

void WaveDirector::HandleDispelled(EnemyBase& enemy) {
    ++_dispelled;
    OnEnemyDispelled.Raise(enemy);
}

void WaveDirector::HandleRemoved(EnemyBase& enemy) {
    std::erase(_alive, &enemy);
}

}
