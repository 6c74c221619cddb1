/*
 * Feeds the touch intent a made-up finger: Update computes one reading per frame, and the source
 * set in OnEnable hands out the latest. AdvanceFlick decides whether the finger is down and, for a
 * flick, shifts the angle that Update then uses.
 */
#include "Scripts/Core/Debugging/PointerAutoPilot.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Scene.h"

namespace Kovalune::Core::Debugging {

using Engine::Vec2;

namespace {

constexpr float FlickRadians = 0.6f; // the jump along the circle that reads as a flick
constexpr float LiftSeconds = 0.35f;

}

void PointerAutoPilot::OnEnable() {
    if (!_camera)
        _camera = Engine::Camera::Main(Scene());
    if (!_touch)
        _touch = Scene().Find<TouchIntent>();
    if (_touch)
        _touch->SetSource([this] { return _finger; });
    _nextFlickAt = Time().Now() + _settings.FlickEvery;
}

void PointerAutoPilot::OnDisable() {
    // The source holds `this`, so it is withdrawn here.
    if (_touch)
        _touch->SetSource({});
}

void PointerAutoPilot::Update() {
    if (!_camera)
        return;

    // Comes before the position is computed, so that the jump shows in this very frame, while
    // still pressed.
    const bool pressed = AdvanceFlick();
    _angle += _settings.TurnsPerSecond * Engine::TwoPi * Time().Delta();
    const Vec2 offset = Engine::Direction(_angle);
    const std::optional<Vec2> target = _targetProvider ? _targetProvider() : std::nullopt;
    const Vec2 point = target ? *target + offset * _settings.TargetOrbit : offset * _settings.Radius;
    _finger = {_camera->WorldToScreen(point), pressed};
}

bool PointerAutoPilot::AdvanceFlick() {
    const float now = Time().Now();
    // The frame after a jump: the flag is cleared and the lift begins, from 10 to 10.35 for
    // instance.
    if (std::exchange(_pendingRelease, false)) {
        _releaseUntil = now + LiftSeconds;
        return false;
    }
    if (now >= _releaseUntil && _settings.FlickEvery > 0 && now >= _nextFlickAt) {
        _pendingRelease = true;
        _angle += FlickRadians;
        _nextFlickAt = now + _settings.FlickEvery;
        return true;
    }
    return now >= _releaseUntil;
}

}
