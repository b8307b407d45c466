#pragma once
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/ContactPoint.h"

namespace physics {

class Collider;
class RigidBody;

// A contact between two colliders, as the object that receives the call sees it: the "other"
// members are the collider it touched, that collider's rigid body (if any) and the object hit,
// which is the rigid body's object when there is one, else the collider's.
struct Collision {
    engine::Ref<Collider> collider;
    engine::Ref<RigidBody> rigidbody;
    engine::Ref<engine::GameObject> gameObject;
    // Where and how they touch; empty for an exit.
    std::vector<ContactPoint> contacts;
    // The other's velocity minus this one's, as they met (before the contact was resolved).
    engine::Vector3 relativeVelocity;
    // What the contact did to this object in the step it began (newton seconds).
    engine::Vector3 impulse;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // The contact normals' mean, unit length; zero when there are no contacts.
    engine::Vector3 AverageNormal() const;
};

}  // namespace physics
