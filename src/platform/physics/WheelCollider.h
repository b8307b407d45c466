#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Pose.h"
#include "platform/physics/WheelHit.h"

class btRigidBody;

namespace physics {

class PhysicsWorld;
class RigidBody;

// A wheel on a ray-cast suspension, riding on the rigid body of its object or a parent. Each step
// it casts a ray down its suspension, pushes the body up with its spring and damper, and lets the
// tyre pass the motor and brake torques to the ground within its grip, which also holds the car
// against sliding sideways. The object's own position is the top of the suspension travel; its
// forward axis is the way the wheel rolls before steering.
class WheelCollider final : public engine::Component {
public:
    struct Spring {
        float spring = 35000.0f;  // newtons per metre of compression
        float damper = 4500.0f;   // newtons per metre per second
    };
    struct Friction {
        float grip = 1.0f;       // friction coefficient against the ground
        float stiffness = 1.0f;  // share of the slip taken out each step, 0 to 1
    };

    // Set by the scene or the car; read every step.
    float mass = 20.0f;
    float radius = 0.35f;
    float suspensionDistance = 0.3f;
    // How far above the contact the tyre's forces act: higher leans the car less in corners.
    float forceAppPointDistance = 0.0f;
    engine::Vector3 center;
    Spring suspensionSpring;
    Friction forwardFriction{1.0f, 1.0f};
    Friction sidewaysFriction{1.0f, 1.0f};
    float rollingResistance = 0.015f;  // share of the load that holds a rolling wheel back
    uint32_t layerMask = Layers::kDefaultRaycast;

    float motorTorque = 0.0f;  // newton metres, negative drives backwards
    float brakeTorque = 0.0f;  // newton metres, 0 or more
    float steerAngle = 0.0f;   // degrees about the suspension axis, positive to the right

    bool isGrounded() const { return grounded_; }
    // Turns per minute, negative when rolling backwards.
    float rpm() const;
    // Compression of the suspension, 0 (hanging) to 1 (fully in).
    float compression() const;
    bool GetGroundHit(WheelHit& hit) const;
    // Where the wheel's centre is and how it is turned (steered and rolled), for its model.
    void GetWorldPose(engine::Vector3& position, engine::Quaternion& rotation) const;
    // The same in the wheel object's own space, for a model that hangs right below it.
    void GetLocalPose(engine::Vector3& position, engine::Quaternion& rotation) const;
    RigidBody* attachedRigidbody() const { return body_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // A step of all the wheels runs in passes (see PhysicsWorld::SimulateWheels), so that no
    // wheel sees another's push half-way and the result does not depend on their order.
    // Where its ray goes this step; false when it has no body to ride on.
    bool Mount(float step, const Pose& bodyFrame);
    void Sense(PhysicsWorld& world, float step);  // the ground under the wheel and the spring's load
    void Suspend(float step);                     // the spring pushes
    void Measure(float step);                     // the tyre's slip before it grips
    void Grip();                                  // one round of the tyre's friction
    void Finish(float step);                      // wheel spin and the ground hit
    void SpinFreely(float step);
    float Inertia() const;

    struct Ray {
        engine::Vector3 origin, up;
        engine::Quaternion rotation;
        float length = 0.0f;
    };
    // What the passes of one step share.
    struct Contact {
        btRigidBody* body = nullptr;
        btRigidBody* pushed = nullptr;  // the ground, when it can move
        RigidBody* groundBody = nullptr;
        engine::Vector3 point, at, normal, forward, side;
        engine::Vector3 fromCentre, pushAt;  // the contact and where the tyre pushes, from the car's centre of mass
        float load = 0.0f;
        float drive = 0.0f, brakeLimit = 0.0f;
        float alongMass = 0.0f, acrossMass = 0.0f;
        float alongGrip = 0.0f, acrossGrip = 0.0f;
        float along = 0.0f, across = 0.0f, speed = 0.0f;  // before the tyre grips
        float brake = 0.0f, alongImpulse = 0.0f, acrossImpulse = 0.0f;
        bool sliding = false;
    };
    engine::Vector3 ContactVelocity() const;
    void Push(engine::Vector3 impulse);

    PhysicsWorld* world_ = nullptr;
    RigidBody* body_ = nullptr;
    bool grounded_ = false;
    WheelHit hit_;
    Ray ray_;
    Contact contact_;
    float travel_ = 0.0f;           // how far the suspension is pushed in (metres)
    float angularVelocity_ = 0.0f;  // radians per second
    float spin_ = 0.0f;             // degrees rolled, 0 to 360
};

}  // namespace physics
