/*
 * Drives a night over components that it borrows by reference. `BeginNight` drops what was going
 * on, sets up the drum, village, cords and waves, then subscribes to the events that count dashes
 * or end the night. `Update` turns the clock's progress into tempo and intensity. Every ending
 * goes through `Finish`, where `_running` lets a single outcome pass, and `_ending` holds the wait
 * before the result is published.
 */
#include "Scripts/Run/NightDirector.h"

#include "Scripts/Core/DrumConductor.h"
#include "Scripts/Core/Music/RhythmLibrary.h"
#include "Scripts/Core/TouchIntent.h"
#include "Scripts/Enemies/WaveDirector.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Guardian/GuardianCords.h"
#include "Scripts/Guardian/GuardianVisual.h"
#include "Scripts/Run/Bo/BoNightEffects.h"
#include "Scripts/Run/NightClock.h"
#include "Scripts/Village/VillageDefinition.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Run {

using Core::DrumMode;
using Guardian::GuardianModifiers;
using Guardian::SpinTiming;
using Village::VillageDefinition;
namespace RhythmLibrary = Core::Music::RhythmLibrary;

namespace {

// Seconds between an ending and its result.
constexpr float SurvivedDelay = 1.8f;
constexpr float VillageLostDelay = 1.4f;

constexpr float MenuBeatsPerMinute = 70;
constexpr float PracticeBeatsPerMinute = 66;
constexpr float PracticeIntensity = 0.4f;

/// The drum is only re-timed once the ramp has moved this many beats a minute away from it.
constexpr float TempoStep = 0.5f;

// The same French name and night number give the same seed, so renaming a village changes its
// default nights.
int DefaultSeed(const VillageDefinition& definition, int nightNumber) {
    return SeedForNight(Engine::StableHash(definition.FrenchName), nightNumber);
}

}

NightDirector::NightDirector(Core::DrumConductor& drum, Core::TouchIntent& touch,
                             Guardian::GuardianController& guardian, Guardian::GuardianCords& cords,
                             Guardian::GuardianVisual& guardianVisual, Village::VillageRuntime& village,
                             Enemies::WaveDirector& waves, NightClock& clock)
    : _drum(drum), _touch(touch), _guardian(guardian), _cords(cords), _guardianVisual(guardianVisual),
      _village(village), _waves(waves), _clock(clock) {}

// `BoEffects()` dereferences this pointer unchecked, so it may only be called once this has run.
void NightDirector::OnCreate() {
    _boEffects = &Object().FindOrAdd<Bo::BoNightEffects>();
}

void NightDirector::SetNight(const VillageDefinition* definition, int nightNumber, bool beginOnStart) {
    _villageDefinition = definition;
    _nightNumber = std::max(1, nightNumber);
    _beginOnStart = beginOnStart;
}

void NightDirector::Start() {
    if (_beginOnStart && _villageDefinition)
        BeginNight(*_villageDefinition, _nightNumber);
}

void NightDirector::BeginNight(const VillageDefinition& definition, int nightNumber) {
    BeginNight(NightSetup(&definition, nightNumber, DefaultSeed(definition, nightNumber)));
}

void NightDirector::BeginNight(const NightSetup& setup) {
    if (!setup.Village()) {
        Engine::Log::Error("Aucune définition de village pour commencer la nuit.");
        return;
    }
    // A result still waiting from the last night must not come out during the new one.
    // Unsubscribing keeps a restart from handling events twice, and keeps the handlers quiet
    // during the set-up.
    _ending.Stop();
    Unsubscribe();

    const VillageDefinition& definition = *setup.Village();
    _villageDefinition = &definition;
    _nightNumber = setup.NightNumber();
    _loadout = setup.Loadout();
    _isPractice = setup.IsPractice();
    _perfectSpins = 0;
    _dashes = 0;

    // The drum comes first, so that what a village's module sets on it holds for the night.
    _drum.Begin(_isPractice ? PracticeBeatsPerMinute : definition.BaseBeatsPerMinute,
                RhythmLibrary::Find(definition.RhythmFor(_nightNumber)), DrumMode::Night);
    PrepareVillage(setup.Seed(), !_isPractice);

    // Cords from the talismans and from the guardian's traits add up: 1 and 2 make a reset with 3
    // extra.
    _cords.Reset(_loadout.ExtraCords() + setup.Traits().ExtraCords);
    _guardian.ApplyModifiers(GuardianModifiers::Combine(_loadout.Modifiers(), setup.Traits().Modifiers()));
    _village.SetRelightRadiusMultiplier(_loadout.RelightMultiplier());
    _touch.SetEnabled(true);
    // The waves read progress from the clock itself, which is only restarted below. Until then it
    // still shows its last readings.
    _waves.Begin(
        _drum, _village, _guardian, _cords, _nightNumber, setup.Seed(), [&clock = _clock] { return clock.Progress(); },
        !_isPractice);
    // With the clock stopped, dawn never ends a practice. `Update` also returns early, so the
    // intensity set here is not overwritten by the night's ramp.
    if (_isPractice) {
        _clock.Stop();
        _drum.SetIntensity(PracticeIntensity);
    } else {
        _clock.Begin(definition.NightDuration(_nightNumber));
    }
    _boEffects->Begin(_loadout, _village, _guardian);

    // `Finish` ignores any outcome until this is set. The event comes last, so that its listeners
    // find a night that is fully set up.
    _running = true;
    Subscribe();
    OnNightBegan.Raise();
}

void NightDirector::Preview(const VillageDefinition* definition) {
    if (!definition)
        return;
    _ending.Stop();
    Unsubscribe();
    _running = false;
    _isPractice = false;
    _clock.Stop();
    _waves.End();
    _boEffects->End();

    _villageDefinition = definition;
    _nightNumber = 1;
    _loadout = Bo::BoLoadout::Empty();
    PrepareVillage(DefaultSeed(*definition, 1), false);
    _cords.Reset(0);
    _guardian.ApplyModifiers(GuardianModifiers::None);
    _touch.SetEnabled(false);
    _drum.Begin(MenuBeatsPerMinute, RhythmLibrary::Find(RhythmLibrary::Ambient), DrumMode::Ambient);
}

// A zero delay skips the wait in `PublishAfter`, which lets the result come out before this
// returns.
void NightDirector::Abandon() {
    Finish(NightOutcome::Abandoned, 0);
}

// Reads `_villageDefinition` and `_nightNumber`, so callers set both first. The teleport follows
// the build because the plaza belongs to the new layout.
void NightDirector::PrepareVillage(int seed, bool activateModules) {
    _guardian.Bind(_touch, _drum);
    _guardianVisual.Bind(_guardian, _drum);
    _guardianVisual.Restore();
    _village.Build(*_villageDefinition, _nightNumber, seed, _guardian, _drum, _cords, activateModules);
    _guardian.Teleport(_village.Layout().Plaza());
}

void NightDirector::Update() {
    if (!_running || _isPractice)
        return;
    const float progress = _clock.Progress();
    // A village that goes from 80 to 120 beats a minute asks for 100 halfway through the night. A
    // drum already at 100 is left alone at 100.4 and re-timed at 100.6.
    const float tempo =
        Engine::Lerp(_villageDefinition->BaseBeatsPerMinute, _villageDefinition->FinalBeatsPerMinute, progress);
    if (std::abs(tempo - _drum.BeatsPerMinute()) > TempoStep)
        _drum.SetTempo(tempo);
    _drum.SetIntensity(progress);

    // The heartbeat marks a loss, so a guardian whose maximum is a single cord, with no extra,
    // keeps the night rhythm. With a maximum of 3 and 1 remaining, it plays.
    const bool downToLastCord = _cords.Remaining() == 1 && _cords.Max() + _loadout.ExtraCords() > 1;
    _drum.SetMode(downToLastCord ? DrumMode::Heartbeat : DrumMode::Night);
}

void NightDirector::Subscribe() {
    _clock.OnCockCrow.Subscribe(*this, [this] { Finish(NightOutcome::Survived, SurvivedDelay); });
    _cords.OnFallen.Subscribe(*this, &NightDirector::HandleFallen);
    _village.OnHouseTaken.Subscribe(*this, [this](Village::House&) { HandleHouseTaken(); });
    _guardian.OnDash.Subscribe(*this, [this](Core::Flick, SpinTiming timing) { HandleDash(timing); });
}

void NightDirector::Unsubscribe() {
    _clock.OnCockCrow.Unsubscribe(*this);
    _cords.OnFallen.Unsubscribe(*this);
    _village.OnHouseTaken.Unsubscribe(*this);
    _guardian.OnDash.Unsubscribe(*this);
}

// The delay equals the length of the fall, so the result waits until it has been seen.
void NightDirector::HandleFallen() {
    _guardianVisual.PlayFall();
    Finish(NightOutcome::Fallen, Guardian::GuardianVisual::FallSeconds);
}

// A practice goes on even when no house is left.
void NightDirector::HandleHouseTaken() {
    if (!_isPractice && _village.HousesStanding() == 0)
        Finish(NightOutcome::VillageLost, VillageLostDelay);
}

void NightDirector::HandleDash(SpinTiming timing) {
    ++_dashes;
    if (timing == SpinTiming::Perfect)
        ++_perfectSpins;
}

// Clearing `_running` first makes the earliest outcome final: a second one, even raised by the
// calls below, stops at the guard.
void NightDirector::Finish(NightOutcome outcome, float delay) {
    if (!_running)
        return;
    _running = false;
    _touch.SetEnabled(false);
    _clock.Stop();
    _waves.End();
    _village.EndNight();
    _boEffects->End();
    _drum.Stop();
    Unsubscribe();

    // The counts are taken before the wait, so nothing that happens during the delay can change
    // the result.
    const NightResult result(outcome, _village.HousesStanding(), static_cast<int>(_village.Houses().size()),
                             _waves.Dispelled(), _perfectSpins, _villageDefinition->PerfectCowries,
                             _loadout.CowrieMultiplier());
    OnNightFinishing.Raise(outcome);
    _ending = PublishAfter(result, delay);
}

// The result is taken by value because the coroutine outlives the call to `Finish`, whose local
// would be gone after the wait.
Engine::Task<> NightDirector::PublishAfter(NightResult result, float delay) {
    if (delay > 0)
        co_await Seconds(delay);
    OnNightEnded.Raise(result);
}

}
