/*
 * Keeps a Bullet hinge constraint in step with the component's settings and its two bodies. The
 * world calls Sync before each step; it takes a snapshot through Describe, keeps the constraint if
 * nothing differs, and otherwise breaks it and builds a new one. Break also runs when the joint is
 * disabled or one of its bodies is removed from the world, since the constraint refers to Bullet's
 * bodies directly.
 */
#include "platform/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BulletLink.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace physics {

using engine::Vector3;

HingeJoint::HingeJoint() = default;

HingeJoint::~HingeJoint() {
    if (world_) Break(*world_);
}

void HingeJoint::OnEnable() {
    world_ = &PhysicsWorld::Get();
    world_->Add(this);
}

void HingeJoint::OnDisable() {
    if (!world_) return;
    Break(*world_);
    world_->Remove(this);
    world_ = nullptr;
}

bool HingeJoint::Describe(Made& made) const {
    const RigidBody* a = GetComponent<RigidBody>();
    const RigidBody* b = connectedBody.get();
    // Two distinct bodies, both in the world, are required; until then Sync leaves no constraint
    // and tries again next step.
    if (!a || !b || a == b || !a->InWorld() || !b->InWorld()) return false;
    made = {a, b, a->centerOfMass_, b->centerOfMass_, anchor, axis, enableCollision};
    return true;
}

void HingeJoint::Sync(PhysicsWorld& world) {
    Made now;
    if (!Describe(now)) {
        Break(world);
        return;
    }
    // Break leaves made_ as it was, so an equal snapshot alone does not prove that the constraint
    // still exists.
    if (constraint_ && now == made_) return;
    Break(world);
    // Bullet's bodies sit at their centre of mass; the pivots are given from there.
    const engine::Transform* self = transform();
    const engine::Transform* other = now.b->transform();
    const Vector3 worldAnchor = self->TransformPoint(anchor);
    const Vector3 worldAxis = self->TransformDirection(axis).normalized();
    // With no rotation, an anchor at (0, 0, -2) and a centre of mass at (0, 0.5, 0) give the pivot
    // (0, -0.5, -2).
    const Vector3 pivotA = self->InverseTransformDirection(worldAnchor - now.a->worldCenterOfMass());
    const Vector3 pivotB = other->InverseTransformDirection(worldAnchor - now.b->worldCenterOfMass());
    const Vector3 axisB = other->InverseTransformDirection(worldAxis);
    constraint_ =
        std::make_unique<btHingeConstraint>(now.a->bullet(), now.b->bullet(), link::ToBt(pivotA), link::ToBt(pivotB),
                                            link::ToBt(axis.normalized()), link::ToBt(axisB));
    // Bullet's flag means "disable collisions between the linked bodies", hence the negation.
    world.bulletWorld().addConstraint(constraint_.get(), !enableCollision);
    made_ = now;
}

void HingeJoint::Break(PhysicsWorld& world) {
    if (!constraint_) return;
    // The world keeps a plain pointer, so the constraint must leave it before being destroyed.
    world.bulletWorld().removeConstraint(constraint_.get());
    constraint_.reset();
}

}  // namespace physics
