#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

class btHingeConstraint;

namespace physics {

class PhysicsWorld;
class RigidBody;

// Joins the rigid body on its object to `connectedBody` at `anchor` (in this object's space) so
// that they turn against each other only about `axis` (a tow hitch: about the vertical). The
// two bodies collide with each other only while `enableCollision` is set. The joint is made in
// the simulation before the next step once both bodies are in it, and made again when either
// body is rebuilt or a setting changes.
class HingeJoint : public engine::Component {
public:
    HingeJoint();
    ~HingeJoint() override;

    engine::Ref<RigidBody> connectedBody;
    engine::Vector3 anchor;
    engine::Vector3 axis = engine::Vector3::up();
    bool enableCollision = false;

    // The joint is in the simulation.
    bool connected() const { return constraint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    struct Made {
        const RigidBody* a = nullptr;
        const RigidBody* b = nullptr;
        engine::Vector3 comA, comB, anchor, axis;
        bool collide = false;
        bool operator==(const Made&) const = default;
    };
    // Before each step: the joint as its settings and bodies are now.
    void Sync(PhysicsWorld& world);
    void Break(PhysicsWorld& world);
    bool Describe(Made& made) const;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btHingeConstraint> constraint_;
    Made made_;
};

}  // namespace physics
