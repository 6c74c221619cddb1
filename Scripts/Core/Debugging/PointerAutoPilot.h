#pragma once

#include "Scripts/Core/TouchIntent.h"

namespace Engine {
class Camera;
}

namespace Kovalune::Core::Debugging {

struct AutoPilotSettings {
    float Radius = 4.5f; ///< Of the circle around the world's origin, when there is no target.
    float TurnsPerSecond = 0.22f;
    float FlickEvery = 3;  ///< Seconds; 0 for no flicks.
    float TargetOrbit = 1; ///< The radius of the circle around a target.
};

/// A finger that plays by itself: while enabled it takes over the scene's touch intent, circles a point, and every few
/// seconds jumps along its circle in one frame and lifts in the next, which the touch intent reads as a flick.
/// It looks through the scene's main camera.
class PointerAutoPilot final : public Engine::Component {
public:
    using Provider = std::function<std::optional<Engine::Vec2>()>;

    explicit PointerAutoPilot(AutoPilotSettings settings = {}) : _settings(settings) {}

    /// Asked every frame for the world point to circle; without one, or when it gives none, the finger circles the
    /// world's origin.
    const Provider& TargetProvider() const { return _targetProvider; }
    void SetTargetProvider(Provider provider) { _targetProvider = std::move(provider); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Moves the flick along, and tells whether the finger is down in this frame.
    bool AdvanceFlick();

    Engine::Handle<Engine::Camera> _camera;
    Engine::Handle<TouchIntent> _touch;
    AutoPilotSettings _settings;
    PointerReading _finger;
    float _angle = 0;        // radians
    float _nextFlickAt = 0;  // game time
    float _releaseUntil = 0; // game time
    bool _pendingRelease = false;
    Provider _targetProvider;
};

}
