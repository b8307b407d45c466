#include "platform/render/Frustum.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"

namespace render {

using engine::Vector3;

Frustum::Plane Frustum::Through(Vector3 point, Vector3 inwardNormal) {
    Vector3 n = inwardNormal.normalized();
    return Plane{n, -Vector3::Dot(n, point)};
}

Frustum Frustum::FromCamera(const engine::Camera& camera) {
    const engine::Transform* t = camera.transform();
    const Vector3 p = t->position(), f = t->forward(), r = t->right(), u = t->up();
    const float tanY = std::tan(camera.fieldOfView * engine::Mathf::Deg2Rad * 0.5f);
    const float tanX = tanY * camera.aspect();
    Frustum fr;
    fr.planes_ = {
        Through(p + f * camera.nearClipPlane, f),
        Through(p + f * camera.farClipPlane, -f),
        // Each side plane holds the eye and one edge of the view; its normal leans inwards.
        Through(p, r + f * tanX),
        Through(p, -r + f * tanX),
        Through(p, u + f * tanY),
        Through(p, -u + f * tanY),
    };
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
