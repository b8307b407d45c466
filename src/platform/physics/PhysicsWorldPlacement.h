#pragma once
// Inside the physics layer only.
#include "platform/physics/PhysicsWorld.h"

namespace physics {

// Takes colliders, bodies and wheels in and out of the simulation and builds their Bullet objects:
// a collider on a body becomes a child of the body's compound shape, any other collider (static,
// or a trigger riding on a body) its own object. Changes wait in the dirty lists until the next
// step or query.
class PhysicsWorld::Placement {
public:
    explicit Placement(PhysicsWorld& world) : w_(world) {}

    void Add(Collider* c);
    void Remove(Collider* c);
    void MarkDirty(Collider* c);
    void Add(RigidBody* b);
    void Remove(RigidBody* b);
    void MarkDirty(RigidBody* b);
    void Add(WheelCollider* w);
    void Remove(WheelCollider* w);
    void ApplyPendingChanges();
    void Place(Collider* c);

private:
    void Unplace(Collider* c);
    void Rebuild(RigidBody* b);
    void TakeOut(RigidBody* b);
    RigidBody* BodyFor(const Collider* c) const;
    RigidBody* BodyFor(const WheelCollider* w) const;
    void AddStandalone(Collider* c);
    void RemoveStandalone(Collider* c);

    PhysicsWorld& w_;
};

}  // namespace physics
