#pragma once
// Inside the physics layer only: rays through the broadphase, tested against our shapes exactly.
// Boxes and spheres are solved in closed form (Bullet's general convex cast loses precision on the
// large boxes that roads and floors are made of); other shapes go to Bullet's single-object test.
// A ray that starts inside a collider does not report it.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

namespace physics {

class Collider;

struct RayFilter {
    uint32_t layerMask;
    bool hitTriggers;
    const btCollisionObject* ignore;  // e.g. a wheel's own car
};

struct RayHitRecord {
    Collider* collider;
    btScalar fraction;  // of the way from the start to the end
    btVector3 normal;
};

class RayQuery {
public:
    // The nearest hit, if any.
    static bool Closest(btCollisionWorld& world, const btVector3& from, const btVector3& to, const RayFilter& filter,
                        RayHitRecord& hit);
    // Every hit, in no particular order.
    static void All(btCollisionWorld& world, const btVector3& from, const btVector3& to, const RayFilter& filter,
                    std::vector<RayHitRecord>& hits);

    // For many short rays in one place (a car's wheels): the objects whose bounds touch the box
    // once, then each ray against those only.
    static void Gather(btCollisionWorld& world, const btVector3& lo, const btVector3& hi, const RayFilter& filter,
                       std::vector<btCollisionObject*>& objects);
    static bool ClosestAmong(const std::vector<btCollisionObject*>& objects, const btVector3& from, const btVector3& to,
                             const RayFilter& filter, RayHitRecord& hit);
};

}  // namespace physics
