#include "platform/physics/WheelCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BulletLink.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Pose.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RigidBody.h"

namespace physics {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using link::FromBt;
using link::ToBt;

namespace {
constexpr float kMaxSpin = 400.0f;  // radians per second, far beyond any road speed

// How far past the grip a pair of tyre impulses goes (over 1 means the tyre slides).
float GripUse(float along, float alongGrip, float across, float acrossGrip) {
    auto share = [](float impulse, float grip) {
        if (grip > 0.0f) return impulse / grip;
        return impulse == 0.0f ? 0.0f : 1e6f;
    };
    float a = share(along, alongGrip), b = share(across, acrossGrip);
    return std::sqrt(a * a + b * b);
}
}  // namespace

float WheelCollider::rpm() const { return angularVelocity_ * 60.0f / (2.0f * Mathf::PI); }

float WheelCollider::compression() const {
    return suspensionDistance > 0.0f ? Mathf::Clamp01(travel_ / suspensionDistance) : (grounded_ ? 1.0f : 0.0f);
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    // From the transform rather than the simulation, so the model sits on an interpolated car.
    Pose mount = Pose::World(transform());
    Vector3 up = mount.rotation * Vector3::up();
    float drop = grounded_ ? suspensionDistance - travel_ : suspensionDistance;
    position = mount.TransformPoint(center) - up * drop;
    rotation = Quaternion::AngleAxis(steerAngle, up) * mount.rotation * Quaternion::AngleAxis(spin_, Vector3::right());
}

void WheelCollider::GetLocalPose(Vector3& position, Quaternion& rotation) const {
    float drop = grounded_ ? suspensionDistance - travel_ : suspensionDistance;
    position = center - Vector3::up() * drop;
    rotation = Quaternion::AngleAxis(steerAngle, Vector3::up()) * Quaternion::AngleAxis(spin_, Vector3::right());
}

float WheelCollider::Inertia() const {
    float r = std::fmax(radius, 0.01f);
    return std::fmax(0.5f * std::fmax(mass, 0.1f) * r * r, 1e-3f);
}

void WheelCollider::SpinFreely(float step) {
    float inertia = Inertia();
    angularVelocity_ += motorTorque / inertia * step;
    float slowing = (std::fmax(brakeTorque, 0.0f) + 0.5f) / inertia * step;
    angularVelocity_ = Mathf::Clamp(Mathf::MoveTowards(angularVelocity_, 0.0f, slowing), -kMaxSpin, kMaxSpin);
    spin_ = Mathf::Repeat(spin_ + angularVelocity_ * step * Mathf::Rad2Deg, 360.0f);
}

Vector3 WheelCollider::ContactVelocity() const {
    const Contact& c = contact_;
    Vector3 v = FromBt(c.body->getVelocityInLocalPoint(ToBt(c.fromCentre)));
    return c.groundBody ? v - c.groundBody->GetPointVelocity(c.point) : v;
}

// What the tyre does to the car it does back to the ground, when the ground can move.
void WheelCollider::Push(Vector3 impulse) {
    const Contact& c = contact_;
    c.body->applyImpulse(ToBt(impulse), ToBt(c.pushAt));
    if (c.pushed) c.pushed->applyImpulse(ToBt(-impulse), ToBt(c.point) - c.pushed->getCenterOfMassPosition());
}

bool WheelCollider::Mount(float step, const Pose& bodyFrame) {
    contact_ = Contact{};
    RigidBody* rb = body_;
    if (!rb || !rb->InWorld() || rb->isKinematic() || step <= 0.0f) {
        grounded_ = false;
        ray_.length = 0.0f;
        return false;
    }
    // The mount as the simulation has the car now; the transforms only give where it sits on it.
    const Pose mount = bodyFrame.Compose(Pose::Below(transform(), rb->transform(), rb->written_.scale));
    ray_.rotation = mount.rotation;
    ray_.up = mount.rotation * Vector3::up();
    ray_.origin = mount.TransformPoint(center);
    ray_.length = std::fmax(suspensionDistance, 0.0f) + std::fmax(radius, 0.01f);
    return true;
}

void WheelCollider::Sense(PhysicsWorld& world, float step) {
    if (ray_.length <= 0.0f) return;
    btRigidBody& body = body_->bullet();
    const float length = ray_.length;
    const Vector3 up = ray_.up;
    PhysicsWorld::GroundHit ground;
    if (!world.CastWheel(ray_.origin, -up, length, layerMask, ground)) {
        grounded_ = false;
        travel_ = 0.0f;
        hit_ = {};
        SpinFreely(step);
        return;
    }
    grounded_ = true;
    travel_ = Mathf::Clamp(length - ground.distance, 0.0f, length);

    Contact& c = contact_;
    c.body = &body;
    c.groundBody = ground.collider->attachedRigidbody();
    c.pushed =
        c.groundBody && c.groundBody->InWorld() && !c.groundBody->isKinematic() ? &c.groundBody->bullet() : nullptr;
    c.point = ground.point;
    c.at = ground.point + up * forceAppPointDistance;
    c.normal = ground.normal;
    const Vector3 centre = FromBt(body.getCenterOfMassPosition());
    c.fromCentre = c.point - centre;
    c.pushAt = c.at - centre;
    Vector3 heading = ray_.rotation * Vector3::forward();
    if (steerAngle != 0.0f) heading = Quaternion::AngleAxis(steerAngle, up) * heading;
    c.forward = Vector3::ProjectOnPlane(heading, c.normal).normalized();
    if (c.forward.sqrMagnitude() < 0.5f) c.forward = heading;
    c.side = Vector3::Cross(c.normal, c.forward).normalized();

    // The spring pushes on the compression, the damper on how fast it changes. The closing speed
    // is taken along the ground's normal: along the car's own up axis a car that pitches even a
    // little would read its forward speed as compression and bounce off the road at speed.
    const float closing = -Vector3::Dot(ContactVelocity(), c.normal);
    c.load = std::fmax(0.0f, suspensionSpring.spring * travel_ + suspensionSpring.damper * closing);
    if (hit_.collider.get() != ground.collider) hit_.collider = ground.collider;
}

void WheelCollider::Suspend(float step) {
    if (!contact_.body) return;
    Push(contact_.normal * (contact_.load * step));
}

void WheelCollider::Measure(float step) {
    Contact& c = contact_;
    if (!c.body) return;
    auto massAlong = [&c](Vector3 dir) {
        btScalar d = c.body->computeImpulseDenominator(ToBt(c.at), ToBt(dir));
        if (c.pushed) d += c.pushed->computeImpulseDenominator(ToBt(c.point), ToBt(dir));
        return d > 0 ? 1.0f / static_cast<float>(d) : 0.0f;
    };
    c.alongMass = massAlong(c.forward) * Mathf::Clamp01(forwardFriction.stiffness);
    c.acrossMass = massAlong(c.side) * Mathf::Clamp01(sidewaysFriction.stiffness);
    const float r = std::fmax(radius, 0.01f);
    c.drive = motorTorque / r * step;
    c.brakeLimit = (std::fmax(brakeTorque, 0.0f) / r + rollingResistance * c.load) * step;
    c.alongGrip = std::fmax(forwardFriction.grip, 0.0f) * c.load * step;
    c.acrossGrip = std::fmax(sidewaysFriction.grip, 0.0f) * c.load * step;
    const Vector3 v = ContactVelocity();
    c.along = Vector3::Dot(v, c.forward);
    c.across = Vector3::Dot(v, c.side);
    c.speed = v.magnitude();
}

void WheelCollider::Grip() {
    // One round of a small impulse solver: the drive is a given push, the brake and the
    // sideways grip hold the contact still, and all of it stays within the tyre's friction.
    Contact& c = contact_;
    if (!c.body) return;
    const Vector3 v = ContactVelocity();
    c.brake = Mathf::Clamp(c.brake - Vector3::Dot(v, c.forward) * c.alongMass, -c.brakeLimit, c.brakeLimit);
    float along = c.drive + c.brake;
    float across = c.acrossImpulse - Vector3::Dot(v, c.side) * c.acrossMass;
    const float use = GripUse(along, c.alongGrip, across, c.acrossGrip);
    c.sliding = use > 1.0f;
    if (c.sliding) {
        along /= use;
        across /= use;
    }
    Push(c.forward * (along - c.alongImpulse) + c.side * (across - c.acrossImpulse));
    c.alongImpulse = along;
    c.acrossImpulse = across;
}

void WheelCollider::Finish(float step) {
    const Contact& c = contact_;
    if (!c.body) return;
    const float r = std::fmax(radius, 0.01f);
    // The wheel rolls with the ground, as the grip left it, unless the brake locks it or the
    // motor spins it.
    const float rolling = Vector3::Dot(ContactVelocity(), c.forward);
    float omega = rolling / r;
    if (c.sliding && c.brakeLimit > c.alongGrip && std::fabs(c.along) > 0.1f)
        omega = 0.0f;
    else if (c.sliding && std::fabs(c.drive) > c.alongGrip)
        omega += std::copysign((std::fabs(c.drive) - c.alongGrip) * r / Inertia(), c.drive);
    angularVelocity_ = Mathf::Clamp(omega, -kMaxSpin, kMaxSpin);
    spin_ = Mathf::Repeat(spin_ + angularVelocity_ * step * Mathf::Rad2Deg, 360.0f);

    hit_.point = c.point;
    hit_.normal = c.normal;
    hit_.forwardDir = c.forward;
    hit_.sidewaysDir = c.side;
    hit_.force = c.load;
    hit_.forwardSlip = (angularVelocity_ * r - rolling) / std::fmax(std::fabs(rolling), 1.0f);
    hit_.sidewaysSlip = c.across / std::fmax(c.speed, 1.0f);
}

void WheelCollider::OnEnable() { PhysicsWorld::Get().Add(this); }

void WheelCollider::OnDisable() {
    if (world_) world_->Remove(this);
}

}  // namespace physics
