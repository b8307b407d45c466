#pragma once
#include <cstdint>

namespace physics {

// Layer masks over the engine's 32 object layers.
struct Layers {
    static constexpr int kCount = 32;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr uint32_t kAll = 0xffffffffu;
    // What a query looks at unless told otherwise: everything but the "ignore raycast" layer.
    static constexpr uint32_t kDefaultRaycast = kAll & ~(1u << kIgnoreRaycast);

    static constexpr uint32_t Mask(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }
    static constexpr bool Contains(uint32_t mask, int layer) { return (mask & Mask(layer)) != 0; }
};

// Whether a query reports trigger volumes.
enum class QueryTriggerInteraction {
    UseGlobal,  // as Physics::queriesHitTriggers says
    Ignore,
    Collide,
};

}  // namespace physics
