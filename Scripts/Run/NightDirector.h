#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Guardian/SpinState.h"
#include "Scripts/Run/NightResult.h"
#include "Scripts/Run/NightRig.h"
#include "Scripts/Run/NightSetup.h"

namespace Kovalune::Run {

namespace Bo {
class BoNightEffects;
}

/// Runs a night from its setup to its result: assembles it, quickens the drum toward dawn, and lets the first of the
/// four endings decide the outcome.
class NightDirector final : public Engine::Component {
public:
    Engine::Event<> OnNightBegan;
    Engine::Event<NightOutcome> OnNightFinishing;   ///< The moment the outcome is decided.
    Engine::Event<const NightResult&> OnNightEnded; ///< Once the ending has had time to be seen.

    NightDirector(Core::DrumConductor& drum, Core::TouchIntent& touch, Guardian::GuardianController& guardian,
                  Guardian::GuardianCords& cords, Guardian::GuardianVisual& guardianVisual,
                  Village::VillageRuntime& village, Enemies::WaveDirector& waves, NightClock& clock);

    /// Chooses the night that the scene starts with.
    void SetNight(const Village::VillageDefinition* definition, int nightNumber, bool beginOnStart);

    /// A night that was running, or whose result was still to come, is dropped without a result.
    void BeginNight(const NightSetup& setup);

    /// Begins a night with the village's own seed and no talismans.
    void BeginNight(const Village::VillageDefinition& definition, int nightNumber);

    /// Shows the village asleep behind the menus. Like `BeginNight`, it drops the night before. Null is ignored.
    void Preview(const Village::VillageDefinition* definition);

    /// Ends a running night; `OnNightEnded` has been raised when this returns.
    void Abandon();

    /// Null until a night or a preview has a village.
    const Village::VillageDefinition* Village() const { return _villageDefinition; }
    int NightNumber() const { return _nightNumber; }
    int PerfectSpins() const { return _perfectSpins; }
    int Dashes() const { return _dashes; }

    /// False from the moment the outcome is decided.
    bool IsRunning() const { return _running; }

    /// Describes the night that runs, or that has just ended.
    bool IsPractice() const { return _isPractice; }

    Core::DrumConductor& Drum() const { return _drum; }
    Core::TouchIntent& Touch() const { return _touch; }
    Guardian::GuardianController& Guardian() const { return _guardian; }
    Guardian::GuardianCords& Cords() const { return _cords; }
    Guardian::GuardianVisual& GuardianVisual() const { return _guardianVisual; }
    Village::VillageRuntime& VillageRuntime() const { return _village; }
    Enemies::WaveDirector& Waves() const { return _waves; }
    NightClock& Clock() const { return _clock; }
    Bo::BoNightEffects& BoEffects() const { return *_boEffects; }

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void PrepareVillage(int seed, bool activateModules);
    void Subscribe();
    void Unsubscribe();
    void HandleFallen();
    void HandleHouseTaken();
    void HandleDash(Guardian::SpinTiming timing);
    void Finish(NightOutcome outcome, float delay);
    Engine::Task<> PublishAfter(NightResult result, float delay);

    Core::DrumConductor& _drum;
    Core::TouchIntent& _touch;
    Guardian::GuardianController& _guardian;
    Guardian::GuardianCords& _cords;
    Guardian::GuardianVisual& _guardianVisual;
    Village::VillageRuntime& _village;
    Enemies::WaveDirector& _waves;
    NightClock& _clock;
    Bo::BoNightEffects* _boEffects = nullptr; // on this object

    const Village::VillageDefinition* _villageDefinition = nullptr;
    int _nightNumber = 1;
    bool _beginOnStart = true;
    Bo::BoLoadout _loadout;
    Engine::Routine _ending;
    int _perfectSpins = 0;
    int _dashes = 0;
    bool _running = false;
    bool _isPractice = false;
};

}
