#include "Scripts/Core/Debugging/PointerAutoPilot.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Scene.h"

namespace Kovalune::Core::Debugging {

using Engine::Vec2;

namespace {

// A flick is a stroke along the chord of this much of the finger's circle, at a set speed and for a set time, so that
// every frame rate sees the same flick. The finger then comes down again that much further along its circle.
constexpr float FlickRadians = 0.6f;
constexpr float StrokeSpeed = 18;     // world units per second; a flick needs 12
constexpr double StrokeSeconds = 0.1; // longer than the touch intent's window of 0.08 s, with room for a slow frame
constexpr float LiftSeconds = 0.35f;

}

void PointerAutoPilot::OnEnable() {
    if (!_touch)
        _touch = Scene().Find<TouchIntent>();
    if (_touch)
        _touch->SetSource([this] { return Reading(); });
    _nextFlickAt = Time().Now() + _settings.FlickEvery;
}

void PointerAutoPilot::OnDisable() {
    _stroke.reset();
    if (_touch)
        _touch->SetSource({});
}

void PointerAutoPilot::Update() {
    const Engine::Camera* camera = Engine::Camera::Main(Scene());
    if (!camera)
        return;

    const bool pressed = AdvanceFlick();
    _angle += _settings.TurnsPerSecond * Engine::TwoPi * Time().Delta();
    const Vec2 offset = Engine::Direction(_angle);
    const std::optional<Vec2> target = _targetProvider ? _targetProvider() : std::nullopt;
    _fingerWorld = target ? *target + offset * _settings.TargetOrbit : offset * _settings.Radius;
    _finger = {camera->WorldToScreen(_fingerWorld), pressed};
}

bool PointerAutoPilot::AdvanceFlick() {
    const double now = Time().PreciseNow();
    if (_stroke && _stroke->HasLifted)
        _stroke.reset(); // the touch intent has seen the lift
    if (_stroke) {
        if (now - _stroke->StartedAt < StrokeSeconds)
            return true;
        _stroke->HasLifted = true;
        _angle += FlickRadians;
        _releaseUntil = static_cast<float>(now) + LiftSeconds;
        _nextFlickAt = static_cast<float>(now) + _settings.FlickEvery;
    }
    if (now < _releaseUntil)
        return false;

    // The stroke ends, and the finger lifts, when the flick is due.
    if (_settings.FlickEvery > 0 && now + StrokeSeconds >= _nextFlickAt) {
        // From where the touch intent last saw the finger, along the chord of the circle ahead of it.
        const Vec2 chord = Engine::Direction(_angle + FlickRadians / 2 + Engine::Pi / 2);
        _stroke = Stroke{_fingerWorld, chord * StrokeSpeed, now};
    }
    return true;
}

PointerReading PointerAutoPilot::Reading() const {
    const Engine::Camera* camera = Engine::Camera::Main(Scene());
    if (!_stroke || !camera)
        return _finger;
    // Read when the touch intent asks, so that the stroke is where it would be at that moment. It runs on until the
    // finger lifts, and the finger lifts on its way, as a finger that held still would give no flick.
    const auto seconds = static_cast<float>(Time().PreciseNow() - _stroke->StartedAt);
    return {camera->WorldToScreen(_stroke->From + _stroke->Velocity * seconds), !_stroke->HasLifted};
}

}
