#pragma once
// Inside the physics layer only.
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace physics {

// Rays through the world for game code, and the wheels' ground probe among what lies under their
// car.
class PhysicsWorld::Queries {
public:
    explicit Queries(PhysicsWorld& world) : w_(world) {}

    bool Raycast(engine::Vector3 origin, engine::Vector3 direction, RaycastHit& hit, float maxDistance,
                 uint32_t layerMask, QueryTriggerInteraction triggers);
    std::vector<RaycastHit> RaycastAll(engine::Vector3 origin, engine::Vector3 direction, float maxDistance,
                                       uint32_t layerMask, QueryTriggerInteraction triggers);
    bool CastWheel(engine::Vector3 origin, engine::Vector3 direction, float length, uint32_t layerMask, GroundHit& hit);

private:
    PhysicsWorld& w_;
};

}  // namespace physics
