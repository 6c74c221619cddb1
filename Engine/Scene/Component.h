#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/GameTime.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/Maths.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Scheduler.h"

namespace Engine {

class Host;
class JsonMapper;
class Object;
class Scene;

/// A piece of behaviour on a scene object, made by `Object::Add`. Its constructor only stores settings: the object
/// and the scene are there from `OnCreate` on.
///
/// Each phase of a frame calls the active components in order of creation, and only those that override its hook.
/// An exception that escapes a hook is logged, and the frame goes on.
class Component : public Owner {
public:
    virtual ~Component() = default;

    Engine::Object& Object() const { return *_object; }
    Engine::Scene& Scene() const { return *_scene; }
    Engine::Host& Host() const;
    const GameTime& Time() const { return *_time; }

    /// The unseeded random source, for what only looks or sounds different.
    Random& Chance() const;

    Scheduler::Wait NextFrame() const;

    /// Seconds of game time.
    Scheduler::Wait Seconds(float seconds) const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Alive, enabled and on an active object.
    bool IsActive() const { return _active; }

    /// Ends this component at once and frees it at the end of the frame. Its object stays.
    void Destroy();

    // The hooks, called by the engine alone.

    /// Reads the settings that a template gives, before `OnCreate`.
    virtual void Map(JsonMapper&) {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the component's first update of any kind.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}

    /// Follows `OnDisable`, inside the call that destroys the component; handles to it are already false.
    virtual void OnDestroy() {}

    /// The app went to the background, or came back.
    virtual void OnAppPaused(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend Engine::Object;
    friend Engine::Scene;

    /// Follows a change of this component's switch or of its object's.
    void RefreshActivity();

    template <typename... Args>
    void Call(void (Component::*hook)(Args...), const char* name, Args... arguments) {
        try {
            (this->*hook)(arguments...);
        } catch (...) {
            ReportFailure(name);
        }
    }

    void ReportFailure(const char* hook) const;

    bool _enabled = true;
    bool _active = false;
    bool _started = false;
    Engine::Object* _object = nullptr;
    Engine::Scene* _scene = nullptr;
    const GameTime* _time = nullptr;
};

/// Which of the frame's hooks a component type overrides.
struct ComponentHooks {
    bool Start = false;
    bool FixedUpdate = false;
    bool Update = false;
    bool LateUpdate = false;

    /// An override, public or not, makes the name stop meaning `Component`'s own member.
    template <typename T>
    static constexpr ComponentHooks Of() {
        using Inherited = void (Component::*)();
        return {!requires {requires std::same_as<decltype(&T::Start), Inherited>;
    }
    , !requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; }
    , !requires { requires std::same_as<decltype(&T::Update), Inherited>; }
    , !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; }
};
}
}
;
}
