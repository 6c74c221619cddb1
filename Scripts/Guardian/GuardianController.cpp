/*
 * Turns touch input into the velocity of a physics body, and that motion into spin energy.
 * `FixedUpdate` steers unless a dash is running, feeds the speed to the spin machine and announces
 * a change of state, while flicks arrive through the event that `Bind` subscribes to. Stun, slow
 * and dash are deadlines in game time that simply run out. `OnCreate` has to come before any call
 * that moves or reads the body.
 */
#include "Scripts/Guardian/GuardianController.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Object.h"
#include "Scripts/Core/DrumConductor.h"
#include "Scripts/Core/TouchIntent.h"

namespace Kovalune::Guardian {

using Engine::Vec2;

namespace {

// Steering, in world units and seconds.
constexpr float FollowGain = 9; // speed asked for, per unit of distance to the finger
constexpr float MaxSpeed = 14;
constexpr float Acceleration = 60;
constexpr float ReleaseDamping = 4;     // braking, per unit of speed, once the finger is off
constexpr float ReleaseFriction = 0.5f; // the steady braking that brings it to a full stop
constexpr float StrongestSlow = 0.2f;

/// How much of the speed that the finger asks for counts as spin, so that a guardian held against a wall spins up.
constexpr float IntentShare = 0.8f;

constexpr float DashSpeed = 22;
constexpr float DashSeconds = 0.16f;
constexpr float DashCooldown = 0.25f;

constexpr float AwakeAuraRadius = 1.5f;
constexpr float TranceAuraRadius = 3;

constexpr Engine::PhysicsMaterial SlipperyStraw{.Bounciness = 0, .Friction = 0};
constexpr Engine::PhysicsMaterial BounceOfDan{.Bounciness = 0.95f, .Friction = 0};

}

void GuardianController::OnCreate() {
    _body = Object().FindOrAdd<Engine::Body>();
    ApplyModifiers(GuardianModifiers::None);
}

void GuardianController::Bind(Engine::Handle<Core::TouchIntent> touch, Engine::Handle<Core::DrumConductor> drum) {
    // Without this, a touch source that was replaced would go on starting dashes.
    if (_touch)
        _touch->OnFlick.Unsubscribe(*this);
    _touch = std::move(touch);
    _drum = std::move(drum);
    if (_touch)
        _touch->OnFlick.Subscribe(*this, &GuardianController::HandleFlick);
}

void GuardianController::ApplyModifiers(const GuardianModifiers& modifiers) {
    // The judge comes first because it may throw; the old modifiers and wall material then stay in
    // force together.
    _judge = PerfectSpinJudge(PerfectWindow + modifiers.PerfectWindowBonus);
    _modifiers = modifiers;
    if (auto* collider = Object().Find<Engine::Collider>())
        collider->SetMaterial(modifiers.BouncyWalls ? BounceOfDan : SlipperyStraw);
}

void GuardianController::Stun(float seconds) {
    _dashEndsAt = 0;
    // A shorter stun cannot cut a longer one: with 2 s left, a call for 1 s leaves the deadline
    // alone.
    _stunnedUntil = std::max(_stunnedUntil, Time().Now() + seconds);
    OnStunned.Raise();
}

void GuardianController::ApplySlow(float factor, float seconds) {
    // The floor leaves 2.8 of the top speed of 14, before modifiers; the ceiling keeps a slow from
    // speeding the guardian up.
    _slowFactor = std::clamp(factor, StrongestSlow, 1.0f);
    _slowUntil = std::max(_slowUntil, Time().Now() + seconds);
}

void GuardianController::Push(Vec2 impulse) {
    _body->SetVelocity(Velocity() + impulse);
}

void GuardianController::Teleport(Vec2 position) {
    _body->SetPosition(position);
    _body->SetVelocity({});
    // `_dashReadyAt` is left out, so a teleport does not shorten the cooldown.
    _stunnedUntil = _slowUntil = _dashEndsAt = 0;
}

Vec2 GuardianController::Position() const {
    return _body->Position();
}
Vec2 GuardianController::Velocity() const {
    return _body->Velocity();
}

float GuardianController::AuraRadius() const {
    if (State() == SpinState::Dormant)
        return 0;
    return (State() == SpinState::Trance ? TranceAuraRadius : AwakeAuraRadius) * _modifiers.AuraMultiplier;
}

void GuardianController::FixedUpdate() {
    if (!IsDashing())
        Steer();
    // The larger one counts: held still against a wall with 10 asked for, the guardian spins as if
    // at speed 8.
    _machine.Tick(std::max(glm::length(Velocity()), IntentShare * _intentSpeed), Time().Delta());
    AnnounceState();
}

void GuardianController::Steer() {
    const Vec2 velocity = Velocity();
    Vec2 desired{};
    // At speed 10 this brakes by 40.5 per second. Near 0 the damping fades out, and the friction
    // ends the motion.
    float acceleration = ReleaseFriction + glm::length(velocity) * ReleaseDamping;

    if (_touch && _touch->IsPressed() && !IsStunned()) {
        const float cap = MaxSpeed * _modifiers.SpeedMultiplier * (Time().Now() < _slowUntil ? _slowFactor : 1);
        // Under the full cap of 14, the speed starts to drop about 1.56 units from the finger.
        desired = Engine::ClampLength((_touch->TargetWorld() - Position()) * FollowGain, cap);
        acceleration = Acceleration;
    }
    _intentSpeed = glm::length(desired);
    _body->SetVelocity(Engine::MoveTowards(velocity, desired, acceleration * Time().Delta()));
}

void GuardianController::HandleFlick(Core::Flick flick) {
    const float now = Time().Now();
    if (!IsActive() || now < _dashReadyAt || IsStunned())
        return;

    const SpinTiming timing = _drum ? _judge.Judge(_drum->SecondsToNearestBeat()) : SpinTiming::Normal;
    _body->SetVelocity(flick.Direction * DashSpeed * _modifiers.DashSpeedMultiplier);
    _dashEndsAt = now + DashSeconds;
    // The cooldown outlasts the dash by 0.09 s, so steering returns before another flick counts.
    _dashReadyAt = now + DashCooldown;
    if (timing == SpinTiming::Perfect) {
        _machine.Surge();
        AnnounceState();
    }
    OnDash.Raise(flick, timing);
}

void GuardianController::AnnounceState() {
    // The new state is stored before the event, so a listener that leads back here does not
    // announce it twice.
    if (std::exchange(_lastState, State()) != State())
        OnStateChanged.Raise(State());
}

}
