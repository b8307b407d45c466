/*
 * Builds a Bullet sphere from the radius and the object's scale, and works out the volume from
 * that same scaled radius.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace physics {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

float SphereCollider::ScaledRadius(engine::Vector3 scale) const {
    // A sphere stays a sphere: the largest axis scale wins.
    float s = std::fmax(std::fabs(scale.x), std::fmax(std::fabs(scale.y), std::fabs(scale.z)));
    // Signs are dropped: radius 0.5 with scale (1,-3,2) gives 1.5.
    return std::fabs(radius_) * s;
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(engine::Vector3 scale) const {
    return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

float SphereCollider::Volume(engine::Vector3 scale) const {
    float r = ScaledRadius(scale);
    // The factor is 4/3 of pi.
    return 4.18879f * r * r * r;
}

}  // namespace physics
