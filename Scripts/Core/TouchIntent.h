#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Core/FlickDetector.h"
#include "Scripts/Core/PointerReading.h"

#include <functional>

namespace Engine {
class Camera;
}

namespace Kovalune::Core {

/// Reads the one finger as a point to steer toward, and as flicks. It looks through the scene's main camera.
/// Disabling it drops a press in progress without a word.
class TouchIntent final : public Engine::Component {
public:
    Engine::Event<> OnPress;
    Engine::Event<Flick> OnFlick; ///< Comes just before `OnRelease`.
    Engine::Event<> OnRelease;

    /// Whether the finger is down on the playfield.
    bool IsPressed() const { return _tracking; }

    /// The world point under the finger, or where it last was.
    Engine::Vec2 TargetWorld() const { return _targetWorld; }

    /// A press that starts on a screen position for which this is true is ignored until it lifts.
    void SetIsOverInterface(std::function<bool(Engine::Vec2)> test) { _isOverInterface = std::move(test); }

    /// Puts a scripted finger in the device's place; an empty function gives the device back.
    void SetSource(std::function<PointerReading()> source) { _source = std::move(source); }

private:
    static constexpr double FlickWindow = 0.08;     // seconds
    static constexpr float FlickMinSpeed = 12;      // world units per second
    static constexpr float FlickMinDistance = 0.4f; // world units

    void Update() override;
    void OnDisable() override;

    void Press(Engine::Vec2 screenPosition);
    /// Where the finger lifted, in the world.
    void Release(Engine::Vec2 liftWorld);

    Engine::Handle<Engine::Camera> _camera;
    FlickDetector _flick{FlickWindow, FlickMinSpeed, FlickMinDistance};
    std::function<bool(Engine::Vec2)> _isOverInterface;
    std::function<PointerReading()> _source;
    Engine::Vec2 _targetWorld{};
    bool _wasPressed = false;
    bool _tracking = false; // the current press began outside the interface
};

}
