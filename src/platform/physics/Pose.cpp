#include "platform/physics/Pose.h"

#include "platform/engine/Transform.h"

namespace physics {

using engine::Quaternion;
using engine::Vector3;

Pose Pose::World(const engine::Transform* t) {
    const engine::Transform* parent = t->parent();
    if (!parent) return Pose{t->localPosition(), t->localRotation(), t->localScale()};
    return Child(World(parent), t);
}

Pose Pose::Child(const Pose& p, const engine::Transform* t) {
    // Local rotations are unit length already; their products stay so to within rounding, which
    // saves a square root per level on a path that runs for every body and wheel every step.
    return Pose{p.position + p.rotation * Vector3::Scale(p.scale, t->localPosition()), p.rotation * t->localRotation(),
                Vector3::Scale(p.scale, t->localScale())};
}

Pose Pose::Below(const engine::Transform* t, const engine::Transform* ancestor, Vector3 ancestorScale) {
    Pose chain;
    for (; t && t != ancestor; t = t->parent())
        chain = Pose{t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), chain.position),
                     t->localRotation() * chain.rotation, Vector3::Scale(t->localScale(), chain.scale)};
    return Pose{Vector3::Scale(ancestorScale, chain.position), chain.rotation,
                Vector3::Scale(ancestorScale, chain.scale)};
}

Pose Pose::Relative(const Pose& world) const {
    Quaternion inv = Quaternion::Inverse(rotation);
    return Pose{inv * (world.position - position), inv * world.rotation, world.scale};
}

Pose Pose::Compose(const Pose& local) const {
    return Pose{position + rotation * local.position, rotation * local.rotation, local.scale};
}

}  // namespace physics
