#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Pose.h"

class btCompoundShape;
class btRigidBody;

namespace physics {

class Collider;
class PhysicsWorld;

// Puts its object under the physics simulation. The colliders on the object and below it (down to
// the next rigid body) make up its shape. A dynamic body is moved by forces and contacts and
// writes its pose to the transform after each step; a kinematic body follows its transform (or
// MovePosition) and pushes dynamic bodies out of its way. Against other bodies and colliders a body
// counts by its own object's layer and its first collider's surface; queries see each collider
// with its own layer.
class RigidBody final : public engine::Component {
public:
    enum class Interpolation {
        None,         // the transform jumps from step to step
        Interpolate,  // the transform shows a pose between the last two steps (smooth, one step late)
        Extrapolate,  // the transform shows the last step's pose moved on by the velocity
    };
    // Axes a body may not move or turn along (world axes).
    enum Constraints : uint32_t {
        FreezeNone = 0,
        FreezePositionX = 1u << 1,
        FreezePositionY = 1u << 2,
        FreezePositionZ = 1u << 3,
        FreezeRotationX = 1u << 4,
        FreezeRotationY = 1u << 5,
        FreezeRotationZ = 1u << 6,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };

    RigidBody();
    ~RigidBody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular damping, each 0 (none) to 1 (all velocity gone within a second or so).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    uint32_t constraints() const { return constraints_; }
    void SetConstraints(uint32_t constraints);
    bool freezeRotation() const { return (constraints_ & FreezeRotation) == FreezeRotation; }
    void SetFreezeRotation(bool freeze);
    Interpolation interpolation() const { return interpolation_; }
    void SetInterpolation(Interpolation interpolation);

    engine::Vector3 velocity() const;
    void SetVelocity(engine::Vector3 velocity);
    engine::Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(engine::Vector3 velocity);
    engine::Vector3 GetPointVelocity(engine::Vector3 worldPoint) const;

    // In the object's frame (position and rotation, not scale). Worked out from the colliders
    // until set.
    engine::Vector3 centerOfMass() const { return centerOfMassSet_ ? chosenCenterOfMass_ : centerOfMass_; }
    void SetCenterOfMass(engine::Vector3 local);
    void ResetCenterOfMass();
    engine::Vector3 worldCenterOfMass() const;

    // The simulated pose (which the transform may show later, or interpolated).
    engine::Vector3 position() const;
    engine::Quaternion rotation() const;
    // Teleports the body and its transform.
    void SetPosition(engine::Vector3 position);
    void SetRotation(engine::Quaternion rotation);
    // Kinematic bodies: where to be after the next step, moving there (and pushing) on the way.
    // Dynamic bodies: a teleport at the next step.
    void MovePosition(engine::Vector3 position);
    void MoveRotation(engine::Quaternion rotation);

    void AddForce(engine::Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(engine::Vector3 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(engine::Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(engine::Vector3 localTorque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(engine::Vector3 force, engine::Vector3 worldPosition, ForceMode mode = ForceMode::Force);

    // The colliders that make up its shape, in the order the simulation holds them.
    const std::vector<Collider*>& colliders() const { return members_; }

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class HingeJoint;
    friend class PhysicsWorld;
    friend class WheelCollider;
    friend class ContactTracker;

    btRigidBody& bullet() const { return *body_; }
    bool InWorld() const { return inWorld_; }
    // The object's frame as the simulation has it.
    Pose SimulatedFrame() const;
    void Changed();
    float InverseMassFor(ForceMode mode) const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    uint32_t constraints_ = FreezeNone;
    Interpolation interpolation_ = Interpolation::None;
    engine::Vector3 chosenCenterOfMass_;
    bool centerOfMassSet_ = false;
    engine::Vector3 centerOfMass_;  // the one the simulation uses now

    PhysicsWorld* world_ = nullptr;  // while enabled
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> members_;  // in the order of the compound's children
    bool inWorld_ = false;
    bool placed_ = false;  // has been in the simulation since it was enabled
    bool dirty_ = false;
    int layer_ = 0;
    int wheels_ = 0;                // wheel colliders that ride on it
    Pose written_;                  // the frame the transform was last seen or set at
    Pose previous_, current_;       // simulated frames of the last two steps
    engine::Vector3 stepVelocity_;  // linear velocity at the start of the step
    bool hasTarget_ = false;        // MovePosition / MoveRotation pending
    Pose target_;
};

}  // namespace physics
