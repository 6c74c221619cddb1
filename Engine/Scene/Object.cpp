/*
 * Builds the tree of objects and passes activity and destruction down through it. Destroying marks
 * things dead and runs their hooks; the memory goes later, when the scene calls `FreeDead`. An
 * object is active only if its ancestors are too, so a switch on one is refreshed through its
 * descendants.
 */
#include "Engine/Scene/Object.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Sweep.h"

namespace Engine {

// Loops that run hooks go by index, as a hook may add components or children.

Object::Object(Engine::Scene& scene, Object* parent, std::string name)
    : _parent(parent), _scene(scene), _name(std::move(name)) {}

Object::~Object() = default;

Object& Object::CreateChild(std::string name) {
    Object& child = *_children.emplace_back(new Object(_scene, this, std::move(name)));
    // A hook may add a child while the parent is being destroyed; the child is then dead from the
    // start, and is swept with the rest.
    if (!IsAlive())
        child.EndLife();
    return child;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> living;
    for (const auto& child : _children)
        if (child->IsAlive())
            living.push_back(child.get());
    return living;
}

void Object::Destroy() {
    if (!IsAlive())
        return;
    EndLife();
    _scene._hasDead = true;
    for (std::size_t i = _components.size(); i-- > 0;)
        _components[i]->Destroy();
    DestroyChildren();
}

void Object::DestroyChildren() {
    for (std::size_t i = _children.size(); i-- > 0;)
        _children[i]->Destroy();
}

bool Object::IsActiveInScene() const {
    return _active && IsAlive() && (!_parent || _parent->IsActiveInScene());
}

void Object::SetActive(bool active) {
    if (std::exchange(_active, active) != active)
        RefreshActivity();
}

Object& Object::SetLocalScale(Vec2 scale) {
    _scale = scale;
    RefreshAxes();
    return *this;
}

Object& Object::SetRotation(float degrees) {
    _degrees = degrees;
    _facing = Direction(Radians(degrees));
    RefreshAxes();
    return *this;
}

Component& Object::Attach(std::unique_ptr<Component> owned, ComponentHooks hooks) {
    Component& component = *_components.emplace_back(std::move(owned));
    component._object = this;
    component._scene = &_scene;
    component._time = &_scene.Time();
    // Listed before `OnCreate`, so that a component which that hook adds comes later in the
    // scene's order.
    _scene.Enlist(component, hooks);
    component.Call(&Component::OnCreate, "OnCreate");
    // `OnCreate` may have destroyed the object, or it was dead already: the component then never
    // gets `OnEnable`.
    if (IsAlive())
        component.RefreshActivity();
    else
        component.Destroy();
    return component;
}

void Object::RefreshActivity() {
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->RefreshActivity();
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->RefreshActivity();
}

void Object::RefreshAxes() {
    // At 90 degrees and scale (2, 3) the facing is (0, 1), which gives the axes (0, 2) and (-3,
    // 0).
    _local.AxisX = _facing * _scale.x;
    _local.AxisY = Vec2(-_facing.y, _facing.x) * _scale.y;
}

void Object::FreeDead() {
    Sweep(_components, _scene._hasDead);
    Sweep(_children, _scene._hasDead);
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->FreeDead();
}

}
