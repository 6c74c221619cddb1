#pragma once

#include "Engine/Physics/Body.h"

class b2Fixture;

namespace Engine {

struct PhysicsMaterial {
    float Bounciness = 0; ///< Of two that meet, the greater counts.
    float Friction = 0.4f;

    bool operator==(const PhysicsMaterial&) const = default;
};

/// A solid shape, centred on its object and scaled with it. On an object with a `Body` it is that body's shape;
/// otherwise it is a wall that follows its object. It only blocks while it is enabled.
class Collider : public Component {
public:
    const PhysicsMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material);

protected:
    enum class Shape { Circle, Box };
    Collider(Shape shape, Vec2 size) : _shape(shape), _size(size) {}

    Vec2 Size() const { return _size; }

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    /// Catches up with the object's place and scale.
    void Follow();
    void Rebuild();

    Shape _shape;
    Vec2 _size;
    PhysicsMaterial _material;
    Handle<Body> _carrier;
    b2Body* _wall = nullptr; // both belong to the world
    b2Fixture* _fixture = nullptr;
    Vec2 _builtSize;
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius) : Collider(Shape::Circle, Vec2(2 * radius)) {}

    float Radius() const { return Size().x / 2; }
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size) : Collider(Shape::Box, size) {}

    using Collider::Size;
};

}
