#include "platform/render/MeshRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace render {

using engine::Vector3;

Bounds MeshRenderer::bounds() const {
    const engine::Transform* t = transform();
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return Bounds(t->position(), Vector3::zero());
    const Bounds local = filter->sharedMesh->bounds();
    const Vector3 c = local.center, e = local.extents;
    Bounds world(t->TransformPoint(c), Vector3::zero());
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 offset{corner & 1 ? e.x : -e.x, corner & 2 ? e.y : -e.y, corner & 4 ? e.z : -e.z};
        world.Encapsulate(t->TransformPoint(c + offset));
    }
    return world;
}

}  // namespace render
