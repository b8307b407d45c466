#include "platform/render/Frustum.h"

#include <cmath>

#include "platform/engine/Camera.h"

namespace render {

using engine::Vector3;

Frustum Frustum::FromCamera(const engine::Camera& camera) {
    return FromMatrix(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

Frustum Frustum::FromMatrix(const engine::Matrix4x4& m) {
    // Each clip plane is the bottom row plus or minus one of the others (Gribb and Hartmann).
    const engine::Vector4 w = m.GetRow(3);
    const engine::Vector4 rows[3] = {m.GetRow(0), m.GetRow(1), m.GetRow(2)};
    Frustum fr;
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            const engine::Vector4& r = rows[axis];
            const engine::Vector4 p = side == 0 ? engine::Vector4(w.x + r.x, w.y + r.y, w.z + r.z, w.w + r.w)
                                                : engine::Vector4(w.x - r.x, w.y - r.y, w.z - r.z, w.w - r.w);
            const float length = p.xyz().magnitude();
            fr.planes_[axis * 2 + side] = length > 0.0f ? Plane{p.xyz() / length, p.w / length} : Plane{};
        }
    }
    return fr;
}

bool Frustum::Contains(Vector3 point) const {
    for (const Plane& pl : planes_)
        if (pl.Distance(point) < 0.0f) return false;
    return true;
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Plane& pl : planes_) {
        // The box corner furthest along the normal decides whether all of it lies outside.
        float reach = std::fabs(pl.normal.x) * box.extents.x + std::fabs(pl.normal.y) * box.extents.y +
                      std::fabs(pl.normal.z) * box.extents.z;
        if (pl.Distance(box.center) + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace render
