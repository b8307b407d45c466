#pragma once
#include <array>

#include "platform/engine/Vector3.h"
#include "platform/render/Bounds.h"

namespace engine {
class Camera;
}

namespace render {

// The volume a perspective camera sees, as six inward-facing planes in world space.
class Frustum {
public:
    static Frustum FromCamera(const engine::Camera& camera);

    bool Contains(engine::Vector3 point) const;
    // Conservative: a box near a corner of the volume may count as inside, never the reverse.
    bool Intersects(const Bounds& box) const;

private:
    struct Plane {
        engine::Vector3 normal;  // points into the volume
        float d = 0.0f;
        float Distance(engine::Vector3 p) const { return engine::Vector3::Dot(normal, p) + d; }
    };
    static Plane Through(engine::Vector3 point, engine::Vector3 inwardNormal);
    std::array<Plane, 6> planes_{};
};

}  // namespace render
