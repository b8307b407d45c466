#include "platform/render/MeshRenderer.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace render {

using engine::Vector3;

MeshFilter* MeshRenderer::Filter() const {
    MeshFilter* filter = filter_.get();
    if (filter && !filter->IsDestroying()) return filter;
    // A failed lookup is not remembered as final: without a filter, each call searches again, so
    // one added later is found.
    filter = GetComponent<MeshFilter>();
    filter_ = filter;
    return filter;
}

Bounds MeshRenderer::bounds() const {
    const engine::Transform* t = transform();
    MeshFilter* filter = Filter();
    if (!filter || !filter->sharedMesh) return Bounds(t->position(), Vector3::zero());
    const Bounds& local = filter->sharedMesh->bounds();
    // The matrix first: kept by the transform, it is worked out only when the object moved, and
    // then the version needs no pose.
    const engine::Matrix4x4 toWorld = t->localToWorldMatrix();
    const uint64_t version = t->hierarchyVersion();
    if (cache_.hierarchyVersion == version && cache_.mesh == filter->sharedMesh.get() &&
        cache_.local.center == local.center && cache_.local.extents == local.extents)
        return cache_.world;
    // The box's centre goes through the transform; its half-size is the sum of the carried axes'
    // lengths along each world axis (the smallest box round the carried box).
    const Vector3 e = local.extents;
    const Vector3 ax = toWorld.MultiplyVector(Vector3::right() * e.x);
    const Vector3 ay = toWorld.MultiplyVector(Vector3::up() * e.y);
    const Vector3 az = toWorld.MultiplyVector(Vector3::forward() * e.z);
    const Vector3 half{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                       std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                       std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    Bounds world(toWorld.MultiplyPoint3x4(local.center), Vector3::zero());
    world.extents = half;
    cache_ = {version, filter->sharedMesh.get(), local, world};
    return world;
}

}  // namespace render
