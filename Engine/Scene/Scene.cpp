/*
 * Runs the hooks of a scene's components phase by phase and frees what has died. `Enlist` sorts a
 * new component into the lists of the phases that it overrides, so `RunPhase` visits no others.
 * These lists hold plain pointers while the objects own the components, which is why `FreeDead`
 * clears the lists before it sweeps the objects.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Base/Prefetch.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Sweep.h"

namespace Engine {

Scene::Scene(Engine::Host& host, Engine::Assets& assets) : _host(host), _assets(assets), _chance(host.ChanceSeed()) {}

Scene::~Scene() {
    _routines.DiscardAll();
    // Newest first, so that whatever was built on top of something ends before it.
    for (std::size_t i = _roots.size(); i-- > 0;)
        _roots[i]->Destroy();
    // The hooks that ran in `Destroy` may have started new routines.
    _routines.DiscardAll();
    while (!_roots.empty())
        _roots.pop_back();
    while (!_systems.empty()) {
        // Moved out first, so that the list no longer names a system while its destructor runs.
        const SystemEntry newest = std::move(_systems.back());
        _systems.pop_back();
    }
}

Object& Scene::Create(std::string name) {
    return *_roots.emplace_back(new Object(*this, nullptr, std::move(name)));
}

void Scene::StartNewcomers() {
    // A `Start` may add components; they land at the end of the list and, if active, are started
    // in this same pass. Inactive ones wait in it.
    for (std::size_t i = 0; i < _newcomers.size(); ++i) {
        Component& component = *_newcomers[i];
        if (component.IsActive()) {
            // Set before the call, so a `Start` that throws is not run again.
            component._started = true;
            component.Call(&Component::Start, "Start");
        }
    }
    std::erase_if(_newcomers, [](const Component* component) { return component->_started; });
}

void Scene::FreeDead() {
    // Freeing runs destructors, and what those destroy takes another round.
    while (std::exchange(_hasDead, false)) {
        _routines.DiscardAbandoned();
        for (auto* list : {&_components, &_newcomers, &_fixedUpdates, &_updates, &_lateUpdates})
            std::erase_if(*list, [](const Component* component) { return !component->IsAlive(); });
        Sweep(_roots, _hasDead);
        for (std::size_t i = 0; i < _roots.size(); ++i)
            _roots[i]->FreeDead();
    }
    _routines.DiscardAbandoned();
}

template <typename... Args>
void Scene::Notify(void (Component::*hook)(Args...), const char* name, Args... arguments) {
    for (std::size_t i = 0, count = _components.size(); i < count; ++i)
        if (_components[i]->IsActive())
            _components[i]->Call(hook, name, arguments...);
}

void Scene::NotifyPaused(bool paused) {
    Notify(&Component::OnAppPaused, "OnAppPaused", paused);
}
void Scene::NotifyFocus(bool focused) {
    Notify(&Component::OnAppFocus, "OnAppFocus", focused);
}
void Scene::NotifyQuit() {
    Notify(&Component::OnAppQuit, "OnAppQuit");
}

void* Scene::FindSystem(const std::type_info& type) const {
    for (const SystemEntry& system : _systems)
        if (system.Type == &type)
            return system.Instance.get();
    return nullptr;
}

void Scene::Enlist(Component& component, ComponentHooks hooks) {
    _components.push_back(&component);
    // Without an override there is nothing to wait for; `RunPhase` skips a component until this is
    // true.
    component._started = !hooks.Start;
    if (hooks.Start)
        _newcomers.push_back(&component);
    if (hooks.FixedUpdate)
        _fixedUpdates.push_back(&component);
    if (hooks.Update)
        _updates.push_back(&component);
    if (hooks.LateUpdate)
        _lateUpdates.push_back(&component);
}

void Scene::RunPhase(const std::vector<Component*>& components, void (Component::*hook)(), const char* name) {
    StartNewcomers();
    // Components made during the phase join in from the next one.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        // Two stages: a component is fetched first, and its object only later, when reading the
        // component's `_object` should be cheap. With a distance of 4, step 0 fetches component 8
        // and the object of component 4.
        if (i + 2 * PrefetchDistance < count) {
            Prefetch(components[i + 2 * PrefetchDistance]);
            Prefetch(components[i + PrefetchDistance]->_object);
        }
        if (Component& component = *components[i]; component._active && component._started)
            component.Call(hook, name);
    }
}

}
