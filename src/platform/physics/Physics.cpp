/*
 * Forwards each static call to the running engine's PhysicsWorld and holds no state of its own.
 * The world is looked up on every call and created if the engine has none yet, so even a getter
 * can bring it into being.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace physics {

engine::Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
// Besides the world's own value, this updates each registered body that uses gravity, since Bullet
// stores gravity per body.
void Physics::SetGravity(engine::Vector3 gravity) { PhysicsWorld::Get().SetGravity(gravity); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().queriesHitTriggers = hit; }

bool Physics::Raycast(engine::Vector3 origin, engine::Vector3 direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    // The world's query needs somewhere to write the hit; this overload returns only whether there
    // was one.
    RaycastHit ignored;
    return PhysicsWorld::Get().Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(engine::Vector3 origin, engine::Vector3 direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const engine::Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(engine::Vector3 origin, engine::Vector3 direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The setting is symmetric, so the order of the layers is irrelevant. Every object's pairs are
    // then refreshed, which makes a call cost more as the world grows.
    PhysicsWorld::Get().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    // A layer outside 0 to 31 counts as colliding, so this returns false for it.
    return PhysicsWorld::Get().GetIgnoreLayerCollision(layerA, layerB);
}

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

}  // namespace physics
