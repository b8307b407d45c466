/*
 * Wraps a Bullet body as a component. Velocities, damping, forces and sleep act on the Bullet body
 * at once, while gravity, constraints, the kinematic flag and the centre of mass are stored and
 * the world is told through Changed. MovePosition and MoveRotation only record a target. Poses
 * come from the simulation once the body is placed in it, and from the transform before that.
 * Enabling and disabling add the body to the PhysicsWorld and remove it.
 */
#include "platform/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BulletLink.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics {

using engine::Quaternion;
using engine::Vector3;
using link::FromBt;
using link::ToBt;

namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// compound_ is declared before body_ in the class, so it exists when body_ takes its pointer and
// is destroyed after it. There is no motion state: the pose is read from the body itself.
RigidBody::RigidBody()
    : compound_(std::make_unique<btCompoundShape>(false, 1)),
      body_(std::make_unique<btRigidBody>(
          btRigidBody::btRigidBodyConstructionInfo(mass_, nullptr, compound_.get(), btVector3(1, 1, 1)))) {
    link::Tag(*body_, link::kBodyObject, this, 0, link::kMoves | link::kDynamic);
}

RigidBody::~RigidBody() = default;

void RigidBody::Changed() {
    if (world_) world_->MarkDirty(this);
}

void RigidBody::SetMass(float mass) {
    // Written as a negation so that NaN is refused too.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        engine::Debug::LogWarning("RigidBody mass must be a positive number; keeping " + std::to_string(mass_));
        return;
    }
    // Keep the body usable for impulses before the world takes it in; the world redoes the
    // inertia from the shape.
    btVector3 inertia = body_->getLocalInertia() * (mass / mass_);
    // Must follow the scaling above, which needs the old mass_: going from 1 to 4 multiplies the
    // inertia by 4.
    mass_ = mass;
    if (!kinematic_ && inertia.fuzzyZero() == false && std::isfinite(inertia.length2())) {
        body_->setMassProps(mass_, inertia);
        body_->updateInertiaTensor();
    }
    Changed();
}

void RigidBody::SetDrag(float drag) {
    // Bullet takes both dampings in one call, so the angular one is passed along. drag_ keeps
    // values above 1 while the body gets at most 1: after SetDrag(3), drag() returns 3.
    drag_ = std::fmax(drag, 0.0f);
    body_->setDamping(std::fmin(drag_, 1.0f), std::fmin(angularDrag_, 1.0f));
}

void RigidBody::SetAngularDrag(float drag) {
    angularDrag_ = std::fmax(drag, 0.0f);
    body_->setDamping(std::fmin(drag_, 1.0f), std::fmin(angularDrag_, 1.0f));
}

void RigidBody::SetUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    Changed();
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    Changed();
}

void RigidBody::SetConstraints(uint32_t constraints) {
    // Drops bits that name no axis, such as bit 0.
    constraints_ = constraints & FreezeAll;
    Changed();
}

void RigidBody::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? (constraints_ | FreezeRotation) : (constraints_ & ~FreezeRotation));
}

void RigidBody::SetInterpolation(Interpolation interpolation) { interpolation_ = interpolation; }

Vector3 RigidBody::velocity() const { return FromBt(body_->getLinearVelocity()); }

void RigidBody::SetVelocity(Vector3 velocity) {
    if (!Finite(velocity)) return;
    // An axis whose factor is 0 gets no velocity. Setting a zero velocity does not wake a sleeping
    // body.
    body_->setLinearVelocity(ToBt(velocity) * body_->getLinearFactor());
    if (velocity.sqrMagnitude() > 0.0f) body_->activate(true);
}

Vector3 RigidBody::angularVelocity() const { return FromBt(body_->getAngularVelocity()); }

void RigidBody::SetAngularVelocity(Vector3 velocity) {
    if (!Finite(velocity)) return;
    body_->setAngularVelocity(ToBt(velocity) * body_->getAngularFactor());
    if (velocity.sqrMagnitude() > 0.0f) body_->activate(true);
}

Vector3 RigidBody::GetPointVelocity(Vector3 worldPoint) const {
    return FromBt(body_->getVelocityInLocalPoint(ToBt(worldPoint) - body_->getCenterOfMassPosition()));
}

void RigidBody::SetCenterOfMass(Vector3 local) {
    if (!Finite(local)) return;
    chosenCenterOfMass_ = local;
    centerOfMassSet_ = true;
    Changed();
}

void RigidBody::ResetCenterOfMass() {
    centerOfMassSet_ = false;
    Changed();
}

Vector3 RigidBody::worldCenterOfMass() const {
    if (inWorld_) return FromBt(body_->getCenterOfMassPosition());
    return transform()->position() + transform()->rotation() * centerOfMass();
}

Pose RigidBody::SimulatedFrame() const {
    const btTransform& t = body_->getWorldTransform();
    Quaternion r = FromBt(t.getRotation());
    // Bullet's origin is the centre of mass, so its turned offset is taken off: origin (0,1,0), no
    // rotation and centre (0,-0.5,0) give a frame at (0,1.5,0). centerOfMass_ is used because
    // centerOfMass() may return a choice the simulation has not taken in yet.
    return Pose{FromBt(t.getOrigin()) - r * centerOfMass_, r};
}

Vector3 RigidBody::position() const { return placed_ ? SimulatedFrame().position : transform()->position(); }

Quaternion RigidBody::rotation() const { return placed_ ? SimulatedFrame().rotation : transform()->rotation(); }

void RigidBody::SetPosition(Vector3 position) {
    if (!Finite(position)) return;
    transform()->SetPosition(position);
    // Until the body is placed only the transform moves, and position() reads it from there.
    if (world_ && placed_) world_->Teleport(this, Pose{position, rotation()});
}

void RigidBody::SetRotation(Quaternion rotation) {
    transform()->SetRotation(rotation);
    if (world_ && placed_) world_->Teleport(this, Pose{position(), rotation.normalized()});
}

void RigidBody::MovePosition(Vector3 position) {
    if (!Finite(position)) return;
    // With no target pending, the other half is filled in from the current pose, so either call
    // works alone and the two combine in either order.
    if (!hasTarget_) target_.rotation = rotation();
    target_.position = position;
    hasTarget_ = true;
}

void RigidBody::MoveRotation(Quaternion rotation) {
    if (!hasTarget_) target_.position = this->position();
    target_.rotation = rotation.normalized();
    hasTarget_ = true;
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    if (kinematic_ || !Finite(force)) return;
    btVector3 f = ToBt(force);
    // Multiplying by the mass cancels Bullet's division by it: with mass 4, a VelocityChange of 3
    // becomes an impulse of 12 and adds 3. Forces gather until the step; impulses change the
    // velocity at once.
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(f); break;
        case ForceMode::Acceleration: body_->applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: body_->applyCentralImpulse(f * mass_); break;
    }
    body_->activate(true);
}

void RigidBody::AddRelativeForce(Vector3 localForce, ForceMode mode) { AddForce(rotation() * localForce, mode); }

void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
    if (kinematic_ || !Finite(torque)) return;
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: body_->applyTorque(t); break;
        case ForceMode::Impulse: body_->applyTorqueImpulse(t); break;
        // Angular changes that ignore the mass act on the velocity directly.
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor());
            break;
        case ForceMode::Acceleration:
            // A whole step's change is added at once: 10 with a step of 0.02 s adds 0.2 radians
            // per second.
            body_->setAngularVelocity(body_->getAngularVelocity() +
                                      t * body_->getAngularFactor() * engine::Time::fixedDeltaTime());
            break;
    }
    body_->activate(true);
}

void RigidBody::AddRelativeTorque(Vector3 localTorque, ForceMode mode) { AddTorque(rotation() * localTorque, mode); }

void RigidBody::AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode) {
    if (kinematic_ || !Finite(force) || !Finite(worldPosition)) return;
    btVector3 f = ToBt(force);
    // Bullet wants the arm from the centre of mass, in world axes; a push off that centre also
    // turns the body.
    btVector3 at = ToBt(worldPosition) - body_->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: body_->applyForce(f, at); break;
        case ForceMode::Acceleration: body_->applyForce(f * mass_, at); break;
        case ForceMode::Impulse: body_->applyImpulse(f, at); break;
        case ForceMode::VelocityChange: body_->applyImpulse(f * mass_, at); break;
    }
    body_->activate(true);
}

bool RigidBody::IsSleeping() const { return body_->getActivationState() == ISLAND_SLEEPING; }

void RigidBody::Sleep() {
    if (kinematic_ || wheels_ > 0) return;  // these never sleep: something drives them every step
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->forceActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp() {
    // Forced, because Bullet's plain setter refuses to leave DISABLE_DEACTIVATION. The timer is
    // reset so that idle time counted earlier does not send the body back to sleep.
    body_->forceActivationState(kinematic_ || wheels_ > 0 ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body_->setDeactivationTime(0);
}

void RigidBody::OnEnable() { PhysicsWorld::Get().Add(this); }

void RigidBody::OnDisable() {
    if (world_) world_->Remove(this);
}

}  // namespace physics
