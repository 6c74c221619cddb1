/*
 * Steps the Box2D world and blends the objects of active bodies between their last two positions.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Object.h"

#include <box2d/b2_world.h>

namespace Engine {

PhysicsWorld::PhysicsWorld() : _world(std::make_unique<b2World>(b2Vec2(0, 0))) {}

// Defined here, where `b2World` is a complete type that `unique_ptr` can delete.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float seconds) {
    constexpr int VelocityIterations = 8;
    constexpr int PositionIterations = 3;
    for (Collider* collider : _colliders)
        collider->Follow();
    // Taken before the step, or both ends of the blend would be equal.
    for (Body* body : _bodies)
        body->_previous = body->Position();
    _world->Step(seconds, VelocityIterations, PositionIterations);
}

void PhysicsWorld::Interpolate(float blend) {
    for (const Body* body : _bodies)
        body->Object().SetPosition(Lerp(body->_previous, body->Position(), blend));
}

}
