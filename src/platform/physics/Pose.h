#pragma once
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Transform;
}

namespace physics {

// A rigid placement (position and rotation) plus the world scale it was read with.
struct Pose {
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale = engine::Vector3::one();

    // The world placement of a transform, read in one walk up its parents.
    static Pose World(const engine::Transform* transform);
    // The world placement of a transform whose parent's world placement is known.
    static Pose Child(const Pose& parentWorld, const engine::Transform* transform);
    // A transform's placement in the frame of one of its parents (position and rotation of that
    // parent, whose world scale is given), read in a walk up to that parent only.
    static Pose Below(const engine::Transform* transform, const engine::Transform* ancestor,
                      engine::Vector3 ancestorScale);

    engine::Vector3 TransformPoint(engine::Vector3 local) const { return position + rotation * local; }
    engine::Vector3 InverseTransformPoint(engine::Vector3 world) const {
        return engine::Quaternion::Inverse(rotation) * (world - position);
    }
    // `world` expressed in this placement (scale is carried over, not undone).
    Pose Relative(const Pose& world) const;
    // A placement given relative to this one, in the world.
    Pose Compose(const Pose& local) const;

    bool operator==(const Pose&) const = default;
};

}  // namespace physics
