/*
 * Turns rays given in engine vectors into Bullet rays, and the records that come back into hits
 * with a distance, a point and a normal. The two world rays normalise the direction, apply pending
 * changes, cut the length and search the whole broadphase. The wheel probe skips those steps and
 * searches only the objects held in underCar_, so that list has to be filled for the car
 * beforehand.
 */
#include "platform/physics/PhysicsWorldQueries.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/physics/BulletLink.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldPlacement.h"
#include "platform/physics/RayQuery.h"
#include "platform/physics/RigidBody.h"

namespace physics {

using engine::Vector3;
using link::FromBt;
using link::ToBt;

namespace {

// A ray longer than this is cut: single-precision Bullet loses the hit point far away.
constexpr float kLongestRay = 100000.0f;

// Expects the unit direction and the length the ray was cast with, because the fraction only has
// meaning against them: a fraction of 0.25 on a 40 long ray gives a distance of 10 and a point 10
// along the direction.
RaycastHit ToHit(const RayHitRecord& raw, Vector3 origin, Vector3 direction, float length) {
    RaycastHit hit;
    hit.distance = static_cast<float>(raw.fraction) * length;
    hit.point = origin + direction * hit.distance;
    hit.normal = FromBt(raw.normal).normalized();
    hit.collider = raw.collider;
    hit.rigidbody = raw.collider->attachedRigidbody();
    return hit;
}

}  // namespace

bool PhysicsWorld::Queries::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                                    uint32_t layerMask, QueryTriggerInteraction triggers) {
    Vector3 dir = direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused together with zero and
    // negative ones.
    if (dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return false;
    // Has to run before the ray so that it meets the colliders as they are now; refused rays
    // return before paying for it.
    Placement{w_}.ApplyPendingChanges();
    // Also makes an infinite maxDistance usable, since the end point below must be finite.
    const float length = std::fmin(maxDistance, kLongestRay);
    const bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                                 ? w_.queriesHitTriggers
                                 : triggers == QueryTriggerInteraction::Collide;
    RayHitRecord raw;
    // On a miss the caller's hit is left as it was.
    if (!RayQuery::Closest(w_.bulletWorld(), ToBt(origin), ToBt(origin + dir * length),
                           RayFilter{layerMask, hitTriggers, nullptr}, raw))
        return false;
    hit = ToHit(raw, origin, dir, length);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::Queries::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                          uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return out;
    Placement{w_}.ApplyPendingChanges();
    const float length = std::fmin(maxDistance, kLongestRay);
    const bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                                 ? w_.queriesHitTriggers
                                 : triggers == QueryTriggerInteraction::Collide;
    std::vector<RayHitRecord> hits;
    RayQuery::All(w_.bulletWorld(), ToBt(origin), ToBt(origin + dir * length),
                  RayFilter{layerMask, hitTriggers, nullptr}, hits);
    // Nearest first; equal distances by the colliders' ids, so the order never depends on Bullet's.
    std::sort(hits.begin(), hits.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    out.reserve(hits.size());
    for (const RayHitRecord& raw : hits) out.push_back(ToHit(raw, origin, dir, length));
    return out;
}

// Uses the direction as given, so the distance is only true for a unit vector. Triggers never
// count as ground.
bool PhysicsWorld::Queries::CastWheel(Vector3 origin, Vector3 direction, float length, uint32_t layerMask,
                                      GroundHit& hit) {
    RayHitRecord raw;
    if (!RayQuery::ClosestAmong(w_.underCar_, ToBt(origin), ToBt(origin + direction * length),
                                RayFilter{layerMask, false, nullptr}, raw))
        return false;
    hit.collider = raw.collider;
    hit.distance = static_cast<float>(raw.fraction) * length;
    hit.point = origin + direction * hit.distance;
    hit.normal = FromBt(raw.normal).normalized();
    return true;
}

}  // namespace physics
