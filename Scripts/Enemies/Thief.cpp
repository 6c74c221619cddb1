/*
 * Each frame a thief either prowls or flees, depending on whether he holds a looted house, and
 * `Sail` then fits his boat and look to where he ended up. `Prowl` calls `Steal` once an open
 * house is in reach; `Steal` fixes the way out, and `Flee` follows it past the bounds. `_aboard`
 * changes only in `Embark` and `Land`, together with his shadow, seat and frames.
 */
#include "Scripts/Enemies/Thief.h"

#include "Engine/Base/Json.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Enemies/Pirogue.h"
#include "Scripts/Village/House.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Enemies {

using Engine::Vec2;

namespace {

constexpr float RetargetSeconds = 0.5f;

/// The points of his way out that he checks for water.
constexpr int ExitPathSteps = 40;
constexpr float BoardingDistance = 0.1f;
constexpr Vec2 Seat(0, 0.1f);

/// A smaller step sideways does not turn him round.
constexpr float TurningStep = 0.0005f;

}

void Thief::Map(Engine::JsonMapper& json) {
    EnemyBase::Map(json);
    json("lurkDistance", _lurkDistance);
    json("fleeSpeedFactor", _fleeSpeedFactor);
    json("lootBonus", _lootBonus);
    json("paddleFrames", _paddleFrames);
    json("paddleRate", _paddleRate);
    json("pirogueHeadings", _pirogueHeadings);
}

bool Thief::IsCarryingLoot() const {
    return static_cast<bool>(_looted);
}

// Where he enters decides once whether he has a boat. On land `_pirogue` stays empty, and the
// steps that need a boat are skipped.
void Thief::OnBound() {
    if (!Village().IsAfloat(Position()))
        return;
    // The boat belongs to the village, so that it can drift away after he has gone.
    _pirogue = Pirogue::Launch(_pirogueHeadings, Position(), Village().Object());
    Embark();
    Sail(); // he is drawn before his first update, and must be as faint as his boat by then
}

void Thief::OnDestroy() {
    EnemyBase::OnDestroy();
    if (_pirogue)
        _pirogue->Leave();
}

void Thief::OnDispelledByGuardian() {
    if (Village::House* house = _looted.Get()) {
        house->Restore();
        // The loot is cleared only after this, so a listener that asks for `Points` still gets the
        // bonus: 30 instead of 10 by default.
        OnLootRecovered.Raise(*house);
        _looted = nullptr;
    }
}

void Thief::Behave(float deltaTime) {
    const float startX = Position().x;
    if (IsCarryingLoot())
        Flee(deltaTime);
    else
        Prowl(deltaTime);

    if (const float step = Position().x - startX; std::abs(step) > TurningStep)
        Renderer().SetFlipX(step < 0);
    Sail();
}

void Thief::Prowl(float deltaTime) {
    Village::House* house = _target.Follow(Village(), Position(), Time().Now(), RetargetSeconds);
    if (!house)
        return;

    Vec2 entrance = house->Position();
    // From the boat he aims at the lower side of the house, half a house size below its centre.
    if (_aboard)
        entrance.y -= Village().Layout().HouseSize() * 0.5f;
    const float distance = DistanceTo(entrance);
    const bool wading = !_aboard && Village().IsAfloat(Position());

    if (house->IsOpen() && distance <= house->EntryRadius())
        Steal(*house);
    else if (house->IsOpen() || distance > _lurkDistance || wading)
        MoveTowards(entrance, deltaTime);
}

void Thief::Steal(Village::House& house) {
    house.Take();
    _looted = house;

    const Engine::Rect bounds = Village().Layout().Bounds();
    Vec2 away = Engine::Normalized(Position() - bounds.Center());
    if (away == Vec2(0))
        away = {0, -1};
    // The longer side of the bounds is enough to end outside from anywhere within: in a village of
    // 20 by 12 he runs 20 units.
    _exit = Position() + away * std::max(bounds.Width, bounds.Height);

    // He returns to the boat only if he has left it and his way on foot would meet water. The exit
    // then moves to straight below the mooring.
    _fleesByWater = !_aboard && _pirogue && CrossesWater(_exit);
    if (_fleesByWater)
        _exit = {_pirogue->Position().x, bounds.YMin() - 1};
}

bool Thief::CrossesWater(Vec2 destination) const {
    for (int step = 1; step <= ExitPathSteps; ++step) {
        const Vec2 point = Engine::Lerp(Position(), destination, static_cast<float>(step) / ExitPathSteps);
        // Tested before the water, so that water outside the village does not count.
        if (!Village().Layout().Bounds().Contains(point))
            return false;
        if (Village().IsAfloat(point))
            return true;
    }
    return false;
}

void Thief::Flee(float deltaTime) {
    // Turns false once he is aboard or the boat is gone, and he then heads for `_exit`.
    const bool makesForBoat = _fleesByWater && !_aboard && _pirogue;
    const Vec2 destination = makesForBoat ? _pirogue->Position() : _exit;
    // Stretching the time rather than changing `Speed` makes him 1.6 times as fast for this move
    // alone.
    MoveTowards(destination, _fleeSpeedFactor * deltaTime);
    if (makesForBoat && DistanceTo(destination) < BoardingDistance)
        Embark();

    if (Village().Layout().Bounds().Contains(Position()))
        return;
    // Let go without `Restore`, so the house stays taken.
    _looted = nullptr;
    if (_aboard && _pirogue)
        _pirogue->Object().Destroy();
    Vanish();
}

void Thief::Sail() {
    if (!_pirogue)
        return;
    // Checked before the boat is carried along, so that it stays at the waterline when he steps
    // ashore.
    if (_aboard && !Village().IsAfloat(Position()))
        Land();

    if (_aboard) {
        _pirogue->Carry(Position());
        Renderer().SetColor(Engine::Color::White().WithAlpha(_pirogue->Opacity()));
    } else {
        _pirogue->Wait(Village().Waterline());
    }
}

void Thief::Embark() {
    _aboard = true;
    SetCastsShadow(false);
    Renderer().Object().SetLocalPosition(Seat);
    Play(_paddleFrames, _paddleRate);
}

void Thief::Land() {
    _aboard = false;
    SetCastsShadow(true);
    // Undoes what `Embark` set; the colour is reset as well, because `Sail` may have left him
    // faint.
    Renderer().Object().SetLocalPosition({0, 0});
    Renderer().SetColor(Engine::Color::White());
    PlayOwnFrames();
}

}
