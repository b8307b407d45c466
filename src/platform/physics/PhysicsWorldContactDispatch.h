#pragma once
// Inside the physics layer only.
#include "platform/physics/PhysicsWorld.h"

namespace physics {

// Delivers the step's contact changes as trigger and collision calls, after Bullet has finished,
// in the tracker's order.
class PhysicsWorld::ContactDispatch {
public:
    explicit ContactDispatch(PhysicsWorld& world) : w_(world) {}

    void Dispatch();

private:
    PhysicsWorld& w_;
};

}  // namespace physics
