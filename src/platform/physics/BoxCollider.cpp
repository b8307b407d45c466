#include "platform/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace physics {

namespace {
engine::Vector3 Extents(engine::Vector3 size, engine::Vector3 scale) {
    return {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y), std::fabs(size.z * scale.z)};
}
}  // namespace

void BoxCollider::SetSize(engine::Vector3 size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(engine::Vector3 scale) const {
    engine::Vector3 e = Extents(size_, scale) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(btVector3(e.x, e.y, e.z));
    // Bullet keeps the margin inside the box; a thin box must not get a margin thicker than itself.
    float thinnest = std::fmin(e.x, std::fmin(e.y, e.z));
    if (thinnest < shape->getMargin()) shape->setMargin(std::fmax(thinnest, 0.001f));
    return shape;
}

float BoxCollider::Volume(engine::Vector3 scale) const {
    engine::Vector3 e = Extents(size_, scale);
    return e.x * e.y * e.z;
}

}  // namespace physics
