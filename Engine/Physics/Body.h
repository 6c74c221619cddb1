#pragma once

#include "Engine/Scene/Component.h"

class b2Body;

namespace Engine {

/// A body that slides in the plane: no gravity, no damping, no rotation, and continuous collisions.
/// It moves in the fixed steps, and its object follows smoothly in between. Add it before its colliders.
class Body final : public Component {
public:
    /// Where the last fixed step left it; the object may be up to a step behind.
    Vec2 Position() const;

    /// Puts the body and its object there at once.
    void SetPosition(Vec2 position);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);

private:
    friend class Collider;
    friend class PhysicsWorld;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    b2Body* _body = nullptr; // belongs to the world; null once destroyed
    Vec2 _previous;
};

}
