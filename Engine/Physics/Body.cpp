/*
 * Ties a scene object to a Box2D body, which is listed in PhysicsWorld only between OnEnable and
 * OnDisable.
 */
#include "Engine/Physics/Body.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Scene.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

namespace Engine {

Vec2 Body::Position() const {
    // Before OnCreate and after OnDestroy there is no body, and the stored position answers.
    return _body ? Vec2(_body->GetPosition().x, _body->GetPosition().y) : _previous;
}

void Body::SetPosition(Vec2 position) {
    if (_body)
        _body->SetTransform({position.x, position.y}, 0);
    _previous = position;
    Object().SetPosition(position);
}

Vec2 Body::Velocity() const {
    return _body ? Vec2(_body->GetLinearVelocity().x, _body->GetLinearVelocity().y) : Vec2();
}

void Body::SetVelocity(Vec2 velocity) {
    if (_body)
        _body->SetLinearVelocity({velocity.x, velocity.y});
}

void Body::OnCreate() {
    _previous = Object().Position();
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = {_previous.x, _previous.y};
    definition.fixedRotation = true;
    // Box2D then sweeps it against other dynamic bodies as well, so that a fast one does not pass
    // through them between steps.
    definition.bullet = true;
    definition.allowSleep = false;
    _body = Scene().System<PhysicsWorld>()._world->CreateBody(&definition);
}

void Body::OnEnable() {
    _body->SetEnabled(true);
    Scene().System<PhysicsWorld>()._bodies.push_back(this);
}

void Body::OnDisable() {
    _body->SetEnabled(false);
    std::erase(Scene().System<PhysicsWorld>()._bodies, this);
}

void Body::OnDestroy() {
    // The pointer is cleared before the body is destroyed, so the null checks above keep later
    // calls off freed memory.
    Scene().System<PhysicsWorld>()._world->DestroyBody(std::exchange(_body, nullptr));
}

}
