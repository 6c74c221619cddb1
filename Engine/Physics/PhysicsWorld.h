#pragma once

#include <memory>
#include <vector>

class b2World;

namespace Engine {

class Body;
class Collider;

/// The scene's system of bodies and colliders.
class PhysicsWorld {
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    void Step(float seconds);

    /// Places each body's object between its last two steps: at 0 on the earlier, at 1 on the later.
    void Interpolate(float blend);

private:
    friend Body;
    friend Collider;

    std::unique_ptr<b2World> _world;
    std::vector<Body*> _bodies; // the active ones
    std::vector<Collider*> _colliders;
};

}
