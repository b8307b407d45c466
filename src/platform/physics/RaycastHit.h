#pragma once
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace physics {

class Collider;
class RigidBody;

// What a ray struck.
struct RaycastHit {
    engine::Vector3 point;
    engine::Vector3 normal;
    float distance = 0.0f;
    engine::Ref<Collider> collider;
    engine::Ref<RigidBody> rigidbody;  // the collider's body, if it has one
};

}  // namespace physics
