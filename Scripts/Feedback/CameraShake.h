#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Camera;
}

namespace Kovalune::Feedback {

/// Shakes the camera of its object, in real time. Only the view moves, not the object, so the camera may be framed
/// or moved in the middle of a shake.
class CameraShake final : public Engine::Component {
public:
    static constexpr float MaxAmplitude = 0.6f; ///< World units.

    /// Never weakens a shake under way: the stronger of the two runs down in the new time.
    void Shake(float amplitude, float seconds);

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDisable() override;

    Engine::Handle<Engine::Camera> _camera;
    float _amplitude = 0;
    float _decayPerSecond = 0;
    float _seed = 0; // the row of noise that this shake follows
};

}
