#pragma once
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace physics {

class Collider;

// One point where two colliders touch, seen from the object that receives the call.
struct ContactPoint {
    engine::Vector3 point;
    // Points away from the other collider, towards this one (the way this one is pushed).
    engine::Vector3 normal;
    // Negative while the two overlap.
    float separation = 0.0f;
    engine::Ref<Collider> thisCollider;
    engine::Ref<Collider> otherCollider;
};

}  // namespace physics
