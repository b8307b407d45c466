/*
 * Does the box arithmetic on corners, derived from centre and half size, and converts grown boxes
 * back through SetMinMax.
 */
#include "platform/render/Bounds.h"

#include <algorithm>

namespace render {

using engine::Vector3;

namespace {
Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
}  // namespace

void Bounds::SetMinMax(Vector3 lo, Vector3 hi) {
    // On one axis, lo 2 and hi 6 give extents 2 and center 4.
    extents = (hi - lo) * 0.5f;
    center = lo + extents;
}

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    // The ranges must meet on all three axes; boxes that only touch count as intersecting.
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

// Both corners are computed before SetMinMax overwrites the fields they come from.
void Bounds::Encapsulate(Vector3 p) { SetMinMax(Min(min(), p), Max(max(), p)); }

void Bounds::Encapsulate(const Bounds& o) { SetMinMax(Min(min(), o.min()), Max(max(), o.max())); }

}  // namespace render
