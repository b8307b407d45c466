#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/Pose.h"

class btCollisionObject;
class btCollisionShape;

namespace physics {

class PhysicsWorld;
class RigidBody;

// Base of the shapes that take part in physics. A collider with a rigid body on its object or a
// parent moves with that body and is part of its shape; without one it is static. A trigger is a
// volume that reports what enters and leaves it and pushes nothing.
class Collider : public engine::Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Offset of the shape in the object's local space.
    engine::Vector3 center() const { return center_; }
    void SetCenter(engine::Vector3 center);
    const PhysicsMaterial& material() const { return material_; }
    void SetMaterial(PhysicsMaterial material);

    // The rigid body this collider moves with, or null for a static collider (known once the
    // physics world has taken the collider in: at the next step or query).
    RigidBody* attachedRigidbody() const { return body_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    // The shape around its own centre, at the given world scale.
    virtual std::unique_ptr<btCollisionShape> CreateShape(engine::Vector3 scale) const = 0;
    // The volume at that scale: it weighs the collider in its body's automatic centre of mass.
    virtual float Volume(engine::Vector3 scale) const = 0;
    // Derived shapes call this when their size changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class RigidBody;
    friend class ContactTracker;

    // How the physics world holds this collider.
    enum class Role { None, Static, Member, Follower };

    bool isTrigger_ = false;
    engine::Vector3 center_;
    PhysicsMaterial material_;

    PhysicsWorld* world_ = nullptr;  // while enabled
    Role role_ = Role::None;
    RigidBody* body_ = nullptr;  // Member: part of its shape; Follower: a trigger riding on it
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // Static and Follower
    Pose pose_;  // Static: world pose last pushed; Member and Follower: pose in the body's frame
    int layer_ = 0;
    uint64_t seenVersion_ = ~0ull;  // Static: the transform's hierarchy version last pushed
    int standaloneSlot_ = -1;
    bool dirty_ = false;
};

}  // namespace physics
