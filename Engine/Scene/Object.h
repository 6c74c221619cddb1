#pragma once

#include "Engine/Base/Affine.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A named place in the scene that owns components and child objects. World units; x goes east and y north.
class Object final : public Owner {
public:
    ~Object();

    const std::string& Name() const { return _name; }
    Engine::Scene& Scene() const { return _scene; }

    /// Null for an object made by `Scene::Create`.
    Object* Parent() const { return _parent; }

    /// A new object at this one's origin.
    Object& CreateChild(std::string name);

    /// The living children, in order of creation.
    std::vector<Object*> Children() const;

    /// Ends this object, its components and its children at once, and frees them at the end of the frame.
    void Destroy();
    void DestroyChildren();

    /// The components of an inactive object and of its children behave as if disabled.
    bool IsActive() const { return _active; }
    bool IsActiveInScene() const;
    void SetActive(bool active);

    // Placement within the parent.

    Vec2 LocalPosition() const { return _local.Origin; }
    Vec2 LocalScale() const { return _scale; }

    /// Degrees, counter-clockwise.
    float Rotation() const { return _degrees; }

    Object& SetLocalPosition(Vec2 position) {
        _local.Origin = position;
        return *this;
    }

    Object& SetLocalScale(Vec2 scale);
    Object& SetLocalScale(float scale) { return SetLocalScale({scale, scale}); }
    Object& SetRotation(float degrees);

    // Placement in the world.

    Affine LocalToWorld() const { return _parent ? _parent->LocalToWorld() * _local : _local; }
    Vec2 Position() const { return _parent ? _parent->LocalToWorld().Point(_local.Origin) : _local.Origin; }
    Vec2 WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

    Object& SetPosition(Vec2 position) {
        return SetLocalPosition(_parent ? _parent->LocalToWorld().Inverse().Point(position) : position);
    }

    // Components.

    /// Makes a component from the arguments, then runs its `OnCreate` and `OnEnable`.
    template <std::derived_from<Component> T, typename... Args>
    T& Add(Args&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(arguments)...), ComponentHooks::Of<T>()));
    }

    Component& Attach(std::unique_ptr<Component> owned, ComponentHooks hooks);

    /// The first living component that is a `T`, or null.
    template <typename T>
    T* Find() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()); found && component->IsAlive())
                return found;
        return nullptr;
    }

    /// Looks on this object, then among its descendants.
    template <typename T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i)
            found = _children[i]->FindInChildren<T>();
        return found;
    }

    /// Looks on this object, then among its ancestors.
    template <typename T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    template <std::derived_from<Component> T>
    T& FindOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

private:
    friend Engine::Scene;
    Object(Engine::Scene& scene, Object* parent, std::string name);

    void RefreshActivity();
    void RefreshAxes();
    void FreeDead();

    Affine _local;
    Object* _parent;
    Vec2 _scale{1, 1};
    Vec2 _facing{1, 0}; // the cosine and sine of the rotation
    float _degrees = 0;
    bool _active = true;
    Engine::Scene& _scene;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
    std::string _name;
};

}
