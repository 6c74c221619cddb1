/*
 * Switches a component on and off and ends its life. `SetEnabled`, `Destroy` and the owning object
 * go through `RefreshActivity`, which runs `OnEnable` or `OnDisable` only when the combined state
 * changes.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/Scene.h"

namespace Engine {

Host& Component::Host() const {
    return _scene->Host();
}
Random& Component::Chance() const {
    return _scene->Chance();
}
Scheduler::Wait Component::NextFrame() const {
    return _scene->Routines().NextFrame();
}
Scheduler::Wait Component::Seconds(float seconds) const {
    return _scene->Routines().Seconds(seconds);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshActivity();
}

void Component::Destroy() {
    if (!IsAlive())
        return;
    // Ending life first makes `RefreshActivity` see an inactive component, so `OnDisable` runs
    // before `OnDestroy`, and a nested `Destroy` returns early.
    EndLife();
    _scene->_hasDead = true;
    RefreshActivity();
    Call(&Component::OnDestroy, "OnDestroy");
}

void Component::RefreshActivity() {
    const bool active = _enabled && IsAlive() && _object && _object->IsActiveInScene();
    if (active == _active)
        return;
    // Set before the hook, so that a hook that switches the component again compares with the new
    // state.
    _active = active;
    if (active)
        Call(&Component::OnEnable, "OnEnable");
    else
        Call(&Component::OnDisable, "OnDisable");
}

void Component::ReportFailure(const char* hook) const {
    Log::Exception(std::current_exception(),
                   fmt::format("{}::{} on \"{}\"", TypeName(typeid(*this)), hook, _object->Name()));
}

}
