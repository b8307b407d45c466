/*
 * Turns a tagged Bullet object back into a collider: straight from the pointer for a collider's
 * own object, through the body's member list for a compound.
 */
#include "platform/physics/BulletLink.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace physics::link {

Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    switch (object->getUserIndex()) {
        case kColliderObject: return static_cast<Collider*>(object->getUserPointer());
        case kBodyObject: {
            const auto* body = static_cast<const RigidBody*>(object->getUserPointer());
            const auto& members = body->colliders();
            if (childIndex >= 0 && childIndex < static_cast<int>(members.size())) return members[childIndex];
            // An index outside the list, such as -1, is still unambiguous when the body has one
            // collider.
            return members.size() == 1 ? members.front() : nullptr;
        }
        default: return nullptr;
    }
}

}  // namespace physics::link
