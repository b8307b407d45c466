#pragma once
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace physics {

class Collider;

// Where a wheel touches the ground, as of the last physics step.
struct WheelHit {
    engine::Vector3 point;
    engine::Vector3 normal;
    engine::Vector3 forwardDir;   // the way the wheel rolls, along the ground
    engine::Vector3 sidewaysDir;  // to the wheel's right, along the ground
    float force = 0.0f;           // the suspension's push (newtons)
    // Positive when the wheel turns faster than the ground passes (wheel spin), -1 when locked.
    float forwardSlip = 0.0f;
    // Sideways speed at the contact over the contact's speed: about the sine of the slip angle.
    float sidewaysSlip = 0.0f;
    engine::Ref<Collider> collider;
};

}  // namespace physics
