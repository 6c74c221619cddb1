/*
 * Keeps a Box2D fixture for an enabled collider, on the body of the same object or, without one,
 * on a static body of its own. Enabling builds the fixture and joins the physics world's list;
 * `PhysicsWorld::Step` then calls `Follow` before it steps, which moves the wall and rebuilds the
 * fixture when the scaled size has changed.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Scene.h"

#include <box2d/box2d.h>

namespace Engine {

void Collider::SetMaterial(const PhysicsMaterial& material) {
    _material = material;
    if (IsActive())
        Rebuild(); // contacts keep the material that they began with
}

void Collider::OnEnable() {
    auto& physics = Scene().System<PhysicsWorld>();
    physics._colliders.push_back(this);
    _carrier = Object().Find<Body>();
    if (!_carrier) {
        b2BodyDef definition;
        definition.position = {Object().Position().x, Object().Position().y};
        _wall = physics._world->CreateBody(&definition);
    }
    Rebuild();
}

void Collider::OnDisable() {
    auto& physics = Scene().System<PhysicsWorld>();
    std::erase(physics._colliders, this);
    if (_wall)
        physics._world->DestroyBody(std::exchange(_wall, nullptr));
    else if (_carrier)
        _carrier->_body->DestroyFixture(_fixture);
    // Enabling again goes through `Rebuild`, which would destroy whatever this still pointed to.
    _fixture = nullptr;
}

void Collider::Follow() {
    if (const Vec2 position = Object().Position(); _wall && _wall->GetPosition() != b2Vec2(position.x, position.y))
        _wall->SetTransform({position.x, position.y}, 0);
    if (_size * Object().WorldScale() != _builtSize)
        Rebuild();
}

void Collider::Rebuild() {
    b2Body* body = _carrier ? _carrier->_body : _wall;
    if (!body)
        return; // its body was destroyed, and the fixture with it
    if (_fixture)
        body->DestroyFixture(_fixture);

    _builtSize = _size * Object().WorldScale();
    // `abs` lets a mirrored scale through, and the floor keeps a zero size from making a
    // degenerate shape. A circle of radius 0.5 scaled by (2, 3) has halves (1, 1.5) and takes the
    // larger, 1.5.
    const Vec2 half = glm::max(glm::abs(_builtSize) / 2.0f, Vec2(b2_linearSlop));
    b2CircleShape circle;
    circle.m_radius = std::max(half.x, half.y);
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);

    b2FixtureDef definition;
    definition.shape = _shape == Shape::Circle ? static_cast<b2Shape*>(&circle) : &box;
    definition.density = 1;
    definition.restitution = _material.Bounciness;
    definition.friction = _material.Friction;
    _fixture = body->CreateFixture(&definition);
}

}
