#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Core/Flick.h"
#include "Scripts/Guardian/GuardianModifiers.h"
#include "Scripts/Guardian/PerfectSpinJudge.h"
#include "Scripts/Guardian/SpinStateMachine.h"

namespace Engine {
class Body;
}

namespace Kovalune::Core {
class DrumConductor;
class TouchIntent;
}

namespace Kovalune::Guardian {

/// The guardian's body and will: it follows the finger, spins up with its speed, and dashes on a flick.
/// It drives the dynamic body of its own object, and adds one when there is none.
class GuardianController final : public Engine::Component {
public:
    static constexpr float DefaultBodyRadius = 0.6f;

    Engine::Event<SpinState> OnStateChanged;

    /// Every accepted flick. A perfect one has already announced its trance.
    Engine::Event<Core::Flick, SpinTiming> OnDash;

    /// Every call of `Stun`, even one that does not lengthen it.
    Engine::Event<> OnStunned;

    /// Without a finger the guardian only brakes; without a drum no dash is perfect.
    void Bind(Engine::Handle<Core::TouchIntent> touch, Engine::Handle<Core::DrumConductor> drum);

    /// Throws std::invalid_argument when the bonus leaves no perfect window.
    void ApplyModifiers(const GuardianModifiers& modifiers);

    /// Ends a dash, and takes the guardian out of the player's hands for a while.
    void Stun(float seconds);

    /// Lowers the top speed. The newest factor holds, until the latest end.
    void ApplySlow(float factor, float seconds);

    /// Adds to the velocity at once.
    void Push(Engine::Vec2 impulse);

    /// Stands the guardian still somewhere, rid of stun, slow and dash. Its spin is kept.
    void Teleport(Engine::Vec2 position);

    SpinState State() const { return _machine.State(); }
    float Energy() const { return _machine.Energy(); }
    float TranceProgress() const { return _machine.TranceProgress(); }
    Engine::Vec2 Position() const;
    Engine::Vec2 Velocity() const;
    float BodyRadius() const { return DefaultBodyRadius; }

    /// How far the guardian reaches; 0 while dormant.
    float AuraRadius() const;

    bool IsDashing() const { return Time().Now() < _dashEndsAt; }
    bool IsStunned() const { return Time().Now() < _stunnedUntil; }
    const GuardianModifiers& Modifiers() const { return _modifiers; }

private:
    static constexpr float PerfectWindow = 0.09f; // seconds, on either side of the beat
    static constexpr float InitialEnergy = 0.5f;

    void OnCreate() override;
    void FixedUpdate() override;

    void Steer();
    void HandleFlick(Core::Flick flick);
    void AnnounceState();

    Engine::Handle<Core::TouchIntent> _touch;
    Engine::Handle<Core::DrumConductor> _drum;
    Engine::Handle<Engine::Body> _body;
    SpinStateMachine _machine{SpinSettings::Default, InitialEnergy};
    PerfectSpinJudge _judge{PerfectWindow};
    SpinState _lastState = SpinState::Awake; // the last one announced
    GuardianModifiers _modifiers;
    float _intentSpeed = 0; // what the finger last asked for
    float _slowFactor = 1;

    // Deadlines, in game time.
    float _stunnedUntil = 0;
    float _slowUntil = 0;
    float _dashEndsAt = 0;
    float _dashReadyAt = 0;
};

}
