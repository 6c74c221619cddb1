/*
 * Moves the camera's view along smooth noise, by an amplitude that falls in a straight line to
 * zero.
 */
#include "Scripts/Feedback/CameraShake.h"

#include "Engine/Base/Noise.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"

namespace Kovalune::Feedback {

namespace {

constexpr float ShortestSeconds = 0.05f;
constexpr float JoltsPerSecond = 38;

}

void CameraShake::OnCreate() {
    _camera = Object().FindOrAdd<Engine::Camera>();
}

void CameraShake::Shake(float amplitude, float seconds) {
    _amplitude = std::min(std::max(amplitude, _amplitude), MaxAmplitude);
    // Shake(0.18, 0.25) on a still camera loses 0.72 units a second; while 0.4 is still left, it
    // starts from 0.4 and loses 1.6.
    _decayPerSecond = _amplitude / std::max(seconds, ShortestSeconds);
    _seed = Chance().Range(0, 100);
}

void CameraShake::LateUpdate() {
    const float along = Time().UnscaledNow() * JoltsPerSecond;
    const Engine::Vec2 noise{Engine::Noise(along, _seed), Engine::Noise(_seed, along)};
    _camera->SetViewOffset((noise - 0.5f) * 2.0f * _amplitude);
    _amplitude = std::max(0.0f, _amplitude - _decayPerSecond * Time().UnscaledDelta());
}

// Without this the view would stay at its last offset while the component is disabled.
void CameraShake::OnDisable() {
    if (_camera)
        _camera->SetViewOffset({});
}

}
