/*
 * Capsule shape and volume for a given world scale. Both start from ScaledSize, so the mass
 * weighting matches the shape that collides.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace physics {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis axis) {
    direction_ = axis;
    ShapeChanged();
}

CapsuleCollider::Scaled CapsuleCollider::ScaledSize(engine::Vector3 scale) const {
    float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    int axis = static_cast<int>(direction_);
    // A capsule's section stays round, so the larger of the two cross-axis scales sets the radius.
    float across = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::fmax(across, s[i]);
    float r = std::fabs(radius_) * across;
    float h = std::fabs(height_) * s[axis];
    // Along Y with radius 0.5, height 2 and scale (1, 2, 3): r is 1.5, h is 4 and the straight
    // part 1. A height below the diameter leaves a sphere.
    return {r, std::fmax(h - 2.0f * r, 0.0f)};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(engine::Vector3 scale) const {
    Scaled z = ScaledSize(scale);
    switch (direction_) {
        case Axis::X: return std::make_unique<btCapsuleShapeX>(z.radius, z.cylinder);
        case Axis::Z: return std::make_unique<btCapsuleShapeZ>(z.radius, z.cylinder);
        case Axis::Y: break;
    }
    return std::make_unique<btCapsuleShape>(z.radius, z.cylinder);
}

float CapsuleCollider::Volume(engine::Vector3 scale) const {
    Scaled z = ScaledSize(scale);
    // Cylinder plus sphere, with the shared pi r squared factored out.
    return 3.14159265f * z.radius * z.radius * (z.cylinder + 4.0f / 3.0f * z.radius);
}

}  // namespace physics
