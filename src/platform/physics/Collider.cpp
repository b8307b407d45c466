/*
 * Joins a collider to the physics world while it is enabled. Changes to its settings only mark it
 * dirty there, and without a world they are just stored.
 */
#include "platform/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsWorld.h"

namespace physics {

// Defined here, where Bullet's types are complete, because the unique_ptr members must be able to
// delete them.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(engine::Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void Collider::SetMaterial(PhysicsMaterial material) {
    material_ = material;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (world_) world_->MarkDirty(this);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }

void Collider::OnDisable() {
    if (world_) world_->Remove(this);
}

}  // namespace physics
