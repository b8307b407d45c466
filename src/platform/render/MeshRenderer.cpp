#include "platform/render/MeshRenderer.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace render {

using engine::Vector3;

Bounds MeshRenderer::bounds() const {
    const engine::Transform* t = transform();
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return Bounds(t->position(), Vector3::zero());
    const Bounds& local = filter->sharedMesh->bounds();
    const uint64_t version = t->hierarchyVersion();
    if (cache_.hierarchyVersion == version && cache_.mesh == filter->sharedMesh.get() && cache_.local.center == local.center &&
        cache_.local.extents == local.extents)
        return cache_.world;
    // The box's centre goes through the transform; its half-size is the sum of the carried axes'
    // lengths along each world axis (the smallest box round the carried box).
    const Vector3 e = local.extents;
    const Vector3 origin = t->TransformPoint(Vector3::zero());
    const Vector3 ax = t->TransformPoint(Vector3::right() * e.x) - origin;
    const Vector3 ay = t->TransformPoint(Vector3::up() * e.y) - origin;
    const Vector3 az = t->TransformPoint(Vector3::forward() * e.z) - origin;
    const Vector3 half{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                       std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    Bounds world(t->TransformPoint(local.center), Vector3::zero());
    world.extents = half;
    cache_ = {version, filter->sharedMesh.get(), local, world};
    return world;
}

}  // namespace render
