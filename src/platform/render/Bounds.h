#pragma once
#include "platform/engine/Vector3.h"

namespace render {

// An axis-aligned box: its centre and its half size.
struct Bounds {
    engine::Vector3 center;
    engine::Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(engine::Vector3 center_, engine::Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr engine::Vector3 size() const { return extents * 2.0f; }
    constexpr void SetSize(engine::Vector3 size) { extents = size * 0.5f; }
    constexpr engine::Vector3 min() const { return center - extents; }
    constexpr engine::Vector3 max() const { return center + extents; }
    void SetMinMax(engine::Vector3 min, engine::Vector3 max);

    // Faces included.
    bool Contains(engine::Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // Grows the box just enough to hold the point or the other box.
    void Encapsulate(engine::Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows every side by amount / 2.
    void Expand(float amount) { extents += engine::Vector3::one() * (amount * 0.5f); }

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace render
