/*
 * Offers physics settings and ray queries as static calls, so game code needs no world object in
 * hand. The queries share their defaults: unlimited distance, every layer but the "ignore raycast"
 * one, and the global choice on triggers.
 */
#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/Layers.h"
#include "platform/physics/RaycastHit.h"

namespace physics {

// Game-facing access to the running engine's physics world.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static engine::Vector3 gravity();
    static void SetGravity(engine::Vector3 gravity);
    // Consulted by queries left at UseGlobal; passing Ignore or Collide decides for that call
    // alone.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The third argument is a distance, not a mask: passing 1u << 3 there converts to a length of
    // 8 and leaves the default mask in force.
    static bool Raycast(engine::Vector3 origin, engine::Vector3 direction, float maxDistance = kInfinity,
                        uint32_t layerMask = Layers::kDefaultRaycast,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(engine::Vector3 origin, engine::Vector3 direction, RaycastHit& hit,
                        float maxDistance = kInfinity, uint32_t layerMask = Layers::kDefaultRaycast,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const engine::Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = Layers::kDefaultRaycast,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(engine::Vector3 origin, engine::Vector3 direction,
                                              float maxDistance = kInfinity,
                                              uint32_t layerMask = Layers::kDefaultRaycast,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Pass false to let the layers collide again. The order of the two layers does not matter, as
    // the matrix is symmetric.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Pushes moved transforms into the simulation now, for queries that must see them at once.
    static void SyncTransforms();
};

}  // namespace physics
