#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Guardian/SpinState.h"
#include "Scripts/Run/Training/FirstRound.h"

#include <optional>

namespace Kovalune::Village {
class Lamp;
struct VillageDefinition;
}

namespace Kovalune::Enemies {
class EnemyBase;
}

namespace Kovalune::Run {
class NightDirector;
}

namespace Kovalune::Run::Training {

class TargetMarker;

/// Stages the practice night: sets each lesson up in a real village, watches for its gesture, and tells the coach
/// what to show. Nothing can be lost meanwhile: cords and houses come back every frame.
class FirstRoundStage final : public Engine::Component {
public:
    Engine::Event<RoundStep> OnStepCompleted; ///< At once, before the pause that follows the step.
    Engine::Event<> OnSpinMissed;             ///< A dash off the beat, while perfect spins are being taught.
    Engine::Event<> OnFinished;

    /// Begins a practice night in `village`, from the first lesson.
    void Begin(NightDirector& director, const Village::VillageDefinition& village);

    /// Stops teaching. The night itself runs on until it is abandoned.
    void End();

    const FirstRound& Round() const { return _round; }
    bool IsRunning() const { return _running; }

    /// A lesson is set up and waits for the player.
    bool IsWaiting() const { return _running && _prepared && !_round.IsDone(); }
    RoundGesture Gesture() const { return _gesture; }

    /// The world point that the guardian should go to, when there is one.
    std::optional<Engine::Vec2> Target() const { return _target; }

    /// From 0 to 1.
    float TranceCharge() const;

    /// The trance lesson has come, but the guardian has yet to leave the trance that its perfect spins gave it.
    bool IsTranceFromSpin() const { return _round.Step() == RoundStep::Trance && !_tranceArmed; }

private:
    void OnCreate() override;
    void Update() override;

    void KeepVillage();
    void PrepareStep();
    void FollowStep();
    void ClearStep();
    void PlaceGlideTarget();
    void FollowGlide();
    void DimLamp();
    void SendAze();
    void FollowChase();
    void FollowTrance();
    void HandleDash(Guardian::SpinTiming timing);
    void HandleDispelled(Enemies::EnemyBase& enemy);
    void HandleStepCompleted(RoundStep step);

    Engine::Handle<NightDirector> _director;
    Engine::Handle<TargetMarker> _marker;
    Engine::Handle<Village::Lamp> _lamp;
    Engine::Handle<Enemies::EnemyBase> _aze;
    FirstRound _round;
    RoundGesture _gesture = RoundGesture::None;
    std::optional<Engine::Vec2> _target;
    float _actsAt = 0; // game time at which the next step is set up
    bool _prepared = false;
    bool _tranceArmed = false;
    bool _running = false;
};

}
