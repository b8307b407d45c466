/*
 * Sets up a trailer's physics body, keeps its visible wheels on their colliders and, while active,
 * applies a rolling torque. SetActive switches that torque together with the lights and the
 * hinge's collision.
 */
#include "driving/Trailer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/legacy/FlashingLight.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

void Trailer::Start() {
    if (!Wheel_Colliders.empty() && Wheel_Colliders[0]) {
        if (physics::RigidBody* body = Wheel_Colliders[0]->attachedRigidbody()) body->SetCenterOfMass(centerOfMass);
    }
    rigid = GetComponent<physics::RigidBody>();
    if (rigid) rigid->SetInterpolation(physics::RigidBody::Interpolation::Interpolate);
}

void Trailer::Update() {
    // Colliders and visuals are paired by index, and extras in the longer list are ignored. This
    // runs for an inactive trailer too.
    for (size_t i = 0; i < Wheel_Colliders.size() && i < Wheel_Transforms.size(); ++i) {
        if (!Wheel_Colliders[i] || !Wheel_Transforms[i]) continue;
        engine::Vector3 position;
        engine::Quaternion rotation;
        Wheel_Colliders[i]->GetWorldPose(position, rotation);
        Wheel_Transforms[i]->transform()->SetPositionAndRotation(position, rotation);
    }
    if (!isActive) return;
    // A wheel in the air gets no torque, so it is not driven to spin freely.
    for (const auto& wheel : Wheel_Colliders)
        if (wheel) wheel->motorTorque = wheel->isGrounded() ? kRollingTorque : 0.0f;
}

void Trailer::SetActive(bool state) {
    isActive = state;
    if (auto* lights = GetComponent<legacy::FlashingLight>()) lights->isActive = state;
    if (auto* joint = GetComponent<physics::HingeJoint>()) joint->enableCollision = state;
}
