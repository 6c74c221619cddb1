#pragma once

#include "Scripts/Core/TouchIntent.h"

namespace Kovalune::Core::Debugging {

struct AutoPilotSettings {
    float Radius = 4.5f; ///< Of the circle around the world's origin, when there is no target.
    float TurnsPerSecond = 0.22f;
    float FlickEvery = 3;  ///< Seconds; 0 for no flicks.
    float TargetOrbit = 1; ///< The radius of the circle around a target.
};

/// A finger that plays by itself: while enabled it takes over the scene's touch intent, circles a point, and flicks
/// every few seconds. Its flicks are the same at every frame rate.
class PointerAutoPilot final : public Engine::Component {
public:
    explicit PointerAutoPilot(AutoPilotSettings settings = {}) : _settings(settings) {}

    /// Asked every frame for the world point to circle.
    void SetTargetProvider(std::function<std::optional<Engine::Vec2>()> provider) {
        _targetProvider = std::move(provider);
    }

private:
    struct Stroke {
        Engine::Vec2 From;     // world units
        Engine::Vec2 Velocity; // world units per second
        double StartedAt;      // game time
        bool HasLifted = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Moves the flick along, and tells whether the finger is down in this frame.
    bool AdvanceFlick();
    /// What the touch intent sees of the finger, at the moment it looks.
    PointerReading Reading() const;

    AutoPilotSettings _settings;
    Engine::Handle<TouchIntent> _touch;
    std::function<std::optional<Engine::Vec2>()> _targetProvider;
    PointerReading _finger;
    Engine::Vec2 _fingerWorld{};   // where `_finger` is
    std::optional<Stroke> _stroke; // the flick under way, to its lift
    float _angle = 0;              // radians
    float _nextFlickAt = 0;        // game time
    float _releaseUntil = 0;       // game time
};

}
