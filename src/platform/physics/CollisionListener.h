#pragma once

namespace physics {

struct Collision;

// Implemented by components that want to hear about solid contacts: on each collider's object
// and on the rigid body's object when the collider hangs below a body. Called once when a pair of
// colliders starts touching and once when it stops, from the fixed step, after the physics step.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace physics
