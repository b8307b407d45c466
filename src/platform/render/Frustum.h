#pragma once
#include <array>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Bounds.h"

namespace engine {
class Camera;
}

namespace render {

// The volume a camera sees, as six inward-facing planes in world space.
class Frustum {
public:
    // From the camera's own matrices, so hand-set and oblique projections count too.
    static Frustum FromCamera(const engine::Camera& camera);
    // From a world-to-clip matrix (projection × world-to-camera), OpenGL clip space.
    static Frustum FromMatrix(const engine::Matrix4x4& worldToClip);

    bool Contains(engine::Vector3 point) const;
    // Conservative: a box near a corner of the volume may count as inside, never the reverse.
    bool Intersects(const Bounds& box) const;

private:
    struct Plane {
        engine::Vector3 normal;  // points into the volume
        float d = 0.0f;
        float Distance(engine::Vector3 p) const { return engine::Vector3::Dot(normal, p) + d; }
    };
    std::array<Plane, 6> planes_{};
};

}  // namespace render
