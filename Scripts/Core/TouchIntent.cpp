/*
 * Turns the polled pointer into press, flick and release events. Update detects a new press, Press
 * decides whether it counts, and a press that counts feeds the flick detector each frame until
 * Release.
 */
#include "Scripts/Core/TouchIntent.h"

#include "Engine/Graphics/Camera.h"

namespace Kovalune::Core {

void TouchIntent::Update() {
    if (!_camera)
        _camera = Engine::Camera::Main(Scene());
    if (!_camera)
        return;

    const PointerReading finger = _source ? _source() : PointerReading::FromDevice(Host());
    // Recorded for ignored presses too, so a finger that slides off the interface does not start a
    // new press.
    const bool wasPressed = std::exchange(_wasPressed, finger.IsPressed);
    if (finger.IsPressed && !wasPressed)
        Press(finger.Position);
    if (!_tracking)
        return;

    if (finger.IsPressed) {
        _targetWorld = _camera->ScreenToWorld(finger.Position);
        _flick.AddSample(_targetWorld, Time().PreciseNow());
    } else {
        Release(_camera->ScreenToWorld(finger.Position));
    }
}

void TouchIntent::OnDisable() {
    _wasPressed = false;
    _tracking = false;
    // Samples of a dropped press must not count towards the next flick.
    _flick.Clear();
}

void TouchIntent::Press(Engine::Vec2 screenPosition) {
    _tracking = !_isOverInterface || !_isOverInterface(screenPosition);
    if (_tracking)
        OnPress.Raise();
}

void TouchIntent::Release(Engine::Vec2 liftWorld) {
    // Cleared first, so listeners already see the finger as up.
    _tracking = false;
    if (const std::optional<Flick> flick = _flick.TryRelease(Time().PreciseNow(), liftWorld))
        OnFlick.Raise(*flick);
    OnRelease.Raise();
}

}
