#pragma once

namespace physics {

class Collider;

// Implemented by components that want to hear about trigger volumes: on the trigger's object,
// on the object of the collider that enters it, and on the rigid body's object of either when
// the collider hangs below a body. Each is called once per pair of colliders, from the fixed
// step, after the physics step.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace physics
