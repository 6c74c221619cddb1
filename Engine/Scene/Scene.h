#pragma once

#include "Engine/Scene/Object.h"

#include <typeinfo>

namespace Engine {

class Assets;

/// Everything that lives in one running game: its objects, its clocks, its waiting coroutines and its systems.
class Scene {
public:
    /// The host and the assets must outlive the scene.
    Scene(Engine::Host& host, Engine::Assets& assets);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Engine::Host& Host() const { return _host; }
    Engine::Assets& Assets() const { return _assets; }
    GameTime& Time() { return _time; }
    const GameTime& Time() const { return _time; }
    Scheduler& Routines() { return _routines; }

    /// The unseeded random source, for what only looks or sounds different.
    Random& Chance() { return _chance; }

    /// A new object with no parent.
    Object& Create(std::string name);

    /// The first living component that is a `T`, or null. It walks the whole scene.
    template <typename T>
    T* Find() const {
        for (const auto& root : _roots)
            if (T* found = root->FindInChildren<T>())
                return found;
        return nullptr;
    }

    /// The scene's one `T`, such as its physics world or its interface panel, made on first use from the scene (or
    /// from nothing). Systems are freed after every object, the newest first.
    template <typename T>
    T& System() {
        if (void* found = FindSystem(typeid(T)))
            return *static_cast<T*>(found);
        std::shared_ptr<T> system;
        if constexpr (std::constructible_from<T, Scene&> && !std::is_aggregate_v<T>)
            system = std::make_shared<T>(*this);
        else
            system = std::make_shared<T>();
        _systems.push_back({&typeid(T), system});
        return *system;
    }

    // The phases of a frame and the app's events, called by the runtime.

    void FixedUpdate() { RunPhase(_fixedUpdates, &Component::FixedUpdate, "FixedUpdate"); }
    void Update() { RunPhase(_updates, &Component::Update, "Update"); }
    void LateUpdate() { RunPhase(_lateUpdates, &Component::LateUpdate, "LateUpdate"); }

    /// Runs `Start` on the active components that have not had it.
    void StartNewcomers();

    /// Frees what was destroyed in this frame, after the coroutines that it owned.
    void FreeDead();

    void NotifyPaused(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    friend Component;
    friend Object;

    struct SystemEntry {
        const std::type_info* Type;
        std::shared_ptr<void> Instance;
    };

    void* FindSystem(const std::type_info& type) const;
    void Enlist(Component& component, ComponentHooks hooks);
    void RunPhase(const std::vector<Component*>& components, void (Component::*hook)(), const char* name);

    template <typename... Args>
    void Notify(void (Component::*hook)(Args...), const char* name, Args... arguments);

    Engine::Host& _host;
    Engine::Assets& _assets;
    GameTime _time;
    Scheduler _routines{_time};
    Random _chance;
    std::vector<SystemEntry> _systems;
    std::vector<std::unique_ptr<Object>> _roots;

    // In order of creation.
    std::vector<Component*> _components;
    std::vector<Component*> _newcomers;
    std::vector<Component*> _fixedUpdates;
    std::vector<Component*> _updates;
    std::vector<Component*> _lateUpdates;

    bool _hasDead = false;
};

}
