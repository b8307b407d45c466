/*
 * Turns colliders, bodies and wheels into Bullet objects in two stages. Adding or changing one
 * mostly just puts it on a dirty list, and ApplyPendingChanges does the work later: colliders are
 * placed, then bodies rebuilt, then wheels matched to bodies. Placing a solid collider on a body
 * takes that body out of Bullet and marks it dirty, so the rebuild has to follow to put it back
 * with a new compound shape. A collider's role_ records the form it has in the simulation, and
 * Unplace undoes that form before another is given.
 */
#include "platform/physics/PhysicsWorldPlacement.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ScratchList.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BulletLink.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

namespace physics {

using engine::Vector3;
using link::FromBt;
using link::SamePlace;
using link::ShapeTransform;
using link::ToBt;

void PhysicsWorld::Placement::Add(Collider* c) {
    c->world_ = &w_;
    MarkDirty(c);
}

void PhysicsWorld::Placement::MarkDirty(Collider* c) {
    if (c->dirty_) return;
    c->dirty_ = true;
    w_.dirtyColliders_.push_back(c);
}

// Unplace comes first because Bullet holds raw pointers: it takes the collider's own object, or
// the body whose compound has this shape as a child, out of the world before shape_ is freed.
void PhysicsWorld::Placement::Remove(Collider* c) {
    Unplace(c);
    if (c->dirty_) {
        std::erase(w_.dirtyColliders_, c);
        c->dirty_ = false;
    }
    w_.contacts_.Forget(c);
    c->shape_.reset();
    c->world_ = nullptr;
}

void PhysicsWorld::Placement::Add(RigidBody* b) {
    b->world_ = &w_;
    b->placed_ = false;
    w_.bodies_.push_back(b);
    MarkDirty(b);
    // Colliders below it that were static, or rode on a body further up, now ride on it.
    for (Collider* c : b->gameObject()->GetComponentsInChildren<Collider>(true))
        if (c->world_) MarkDirty(c);
    w_.wheelsDirty_ = true;
}

void PhysicsWorld::Placement::MarkDirty(RigidBody* b) {
    if (b->dirty_) return;
    b->dirty_ = true;
    w_.dirtyBodies_.push_back(b);
}

void PhysicsWorld::Placement::Remove(RigidBody* b) {
    TakeOut(b);
    // Its colliders are placed again: static, or on a body further up.
    for (Collider* c : b->members_) {
        // Done by hand, as Unplace would erase from members_ while this loop walks it, and mark
        // the leaving body dirty again.
        c->role_ = Collider::Role::None;
        c->body_ = nullptr;
        MarkDirty(c);
    }
    b->members_.clear();
    // Gathered first, since Unplace reorders standalone_ by moving its last entry into the gap.
    std::vector<Collider*> riders;
    for (Collider* c : w_.standalone_)
        if (c->body_ == b) riders.push_back(c);
    for (Collider* c : riders) {
        Unplace(c);
        MarkDirty(c);
    }
    for (WheelCollider* w : w_.wheels_)
        if (w->body_ == b) w->body_ = nullptr;
    w_.wheelsDirty_ = true;
    std::erase(w_.bodies_, b);
    if (b->dirty_) std::erase(w_.dirtyBodies_, b);
    b->dirty_ = false;
    b->placed_ = false;
    // BodyFor passes over a body without this world, so when the colliders and wheels are taken in
    // again they find one further up or none.
    b->world_ = nullptr;
}

void PhysicsWorld::Placement::Add(WheelCollider* w) {
    w->world_ = &w_;
    w_.wheels_.push_back(w);
    w_.wheelsDirty_ = true;
}

void PhysicsWorld::Placement::Remove(WheelCollider* w) {
    if (w->body_) w->body_->wheels_--;
    w->body_ = nullptr;
    std::erase(w_.wheels_, w);
    w->world_ = nullptr;
}

RigidBody* PhysicsWorld::Placement::BodyFor(const Collider* c) const {
    for (const engine::Transform* t = c->transform(); t; t = t->parent())
        if (auto* b = t->gameObject()->GetComponent<RigidBody>(); b && b->world_ == &w_) return b;
    return nullptr;
}

RigidBody* PhysicsWorld::Placement::BodyFor(const WheelCollider* w) const {
    for (const engine::Transform* t = w->transform(); t; t = t->parent())
        if (auto* b = t->gameObject()->GetComponent<RigidBody>(); b && b->world_ == &w_) return b;
    return nullptr;
}

void PhysicsWorld::Placement::ApplyPendingChanges() {
    if (w_.dirtyColliders_.empty() && w_.dirtyBodies_.empty() && !w_.wheelsDirty_) return;
    // Colliders first: they tell which bodies need a new shape.
    // Taken out by swapping with lists kept from the last time, so switching a collider on
    // allocates nothing once they have grown.
    engine::ScratchList<Collider*> colliders;
    colliders.list.swap(w_.dirtyColliders_);
    for (Collider* c : colliders.list) {
        c->dirty_ = false;
        Place(c);
    }
    engine::ScratchList<RigidBody*> bodies;
    // Swapped out only now, because Place and Unplace above add bodies to this list.
    bodies.list.swap(w_.dirtyBodies_);
    for (RigidBody* b : bodies.list) {
        b->dirty_ = false;
        Rebuild(b);
    }
    // Wheels come after the rebuilds. A new body with four wheels is rebuilt while wheels_ is 0
    // and gets ACTIVE_TAG; its first wheel then raises the count to 1 and switches sleeping off
    // here.
    if (w_.wheelsDirty_) {
        w_.wheelsDirty_ = false;
        for (WheelCollider* w : w_.wheels_) {
            RigidBody* body = BodyFor(w);
            if (body == w->body_) continue;
            if (w->body_) w->body_->wheels_--;
            w->body_ = body;
            if (body) {
                body->wheels_++;
                // Wheels push their body every step; it must never fall asleep under them.
                body->body_->forceActivationState(DISABLE_DEACTIVATION);
            }
        }
    }
}

void PhysicsWorld::Placement::Place(Collider* c) {
    Unplace(c);
    RigidBody* body = BodyFor(c);
    const Pose world = Pose::World(c->transform());
    c->layer_ = c->gameObject()->layer();
    // The shape is built at the world scale, so a change of scale needs a new Place, while a move
    // or turn needs just a new pose.
    c->shape_ = c->CreateShape(world.scale);
    c->body_ = body;
    if (body && !c->isTrigger_) {
        c->role_ = Collider::Role::Member;
        body->members_.push_back(c);
        TakeOut(body);
        MarkDirty(body);
        return;
    }
    c->role_ = body ? Collider::Role::Follower : Collider::Role::Static;
    c->object_ = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c->object_;
    o.setCollisionShape(c->shape_.get());
    o.setFriction(c->material_.friction);
    o.setRestitution(c->material_.bounciness);
    int flags = c->isTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (body) {
        c->pose_ = Pose::Below(c->transform(), body->transform(), Pose::World(body->transform()).scale);
        o.setWorldTransform(ShapeTransform(body->SimulatedFrame().Compose(c->pose_), c->center_));
        o.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet skips a pair when neither side is active. A rider is kept awake so it still meets
        // sleeping bodies; a static object (below) sleeps and leaves that to the other side.
        o.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        c->pose_ = world;
        o.setWorldTransform(ShapeTransform(world, c->center_));
        o.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        o.forceActivationState(ISLAND_SLEEPING);
    }
    link::Tag(o, link::kColliderObject, c, c->layer_, (c->isTrigger_ ? link::kTrigger : 0) | (body ? link::kMoves : 0));
    w_.bulletWorld().addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    AddStandalone(c);
}

void PhysicsWorld::Placement::Unplace(Collider* c) {
    switch (c->role_) {
        case Collider::Role::Static:
        case Collider::Role::Follower:
            w_.bulletWorld().removeCollisionObject(c->object_.get());
            RemoveStandalone(c);
            c->object_.reset();
            break;
        case Collider::Role::Member:
            if (RigidBody* b = c->body_) {
                std::erase(b->members_, c);
                // Out of the simulation until its shape is rebuilt without this collider.
                TakeOut(b);
                MarkDirty(b);
            }
            break;
        case Collider::Role::None: break;
    }
    c->role_ = Collider::Role::None;
    c->body_ = nullptr;
}

void PhysicsWorld::Placement::AddStandalone(Collider* c) {
    c->standaloneSlot_ = static_cast<int>(w_.standalone_.size());
    w_.standalone_.push_back(c);
}

void PhysicsWorld::Placement::RemoveStandalone(Collider* c) {
    int slot = c->standaloneSlot_;
    if (slot < 0) return;
    // Fills the gap with the last entry, so removal needs no search: from A B C D, taking out B
    // moves D to slot 1 and leaves A D C. When c is itself the last, it is moved onto itself,
    // which is why its slot is set to -1 at the end.
    w_.standalone_[slot] = w_.standalone_.back();
    w_.standalone_[slot]->standaloneSlot_ = slot;
    w_.standalone_.pop_back();
    c->standaloneSlot_ = -1;
}

void PhysicsWorld::Placement::TakeOut(RigidBody* b) {
    if (!b->inWorld_) return;
    w_.bulletWorld().removeRigidBody(b->body_.get());
    b->inWorld_ = false;
}

// Redoes shape, mass, surface and pose while the body is out of the world, since Bullet sorts a
// body as static or moving, and gives it gravity, when it is added.
void PhysicsWorld::Placement::Rebuild(RigidBody* b) {
    TakeOut(b);
    btRigidBody& rb = *b->body_;
    const Pose seen = Pose::World(b->transform());
    // Keep a body that already moves where the simulation has it, unless game code moved it.
    const Pose frame = b->placed_ && SamePlace(seen, b->written_) ? b->SimulatedFrame() : seen;

    // Each collider's place in the body's frame; the frame's origin becomes the centre of mass.
    std::vector<Vector3> centres;
    centres.reserve(b->members_.size());
    Vector3 weighted;
    float volume = 0.0f;
    for (Collider* c : b->members_) {
        c->pose_ = Pose::Below(c->transform(), b->transform(), seen.scale);
        Vector3 centre = c->pose_.position + c->pose_.rotation * Vector3::Scale(c->pose_.scale, c->center_);
        float v = std::fmax(c->Volume(c->pose_.scale), 1e-6f);
        centres.push_back(centre);
        weighted += centre * v;
        volume += v;
    }
    // Volume stands in for mass: colliders of volume 1 at x = 0 and 3 at x = 4 give 12 / 4 = 3,
    // and the children then sit at -3 and 1 around it. A chosen centre overrides this.
    const Vector3 com = b->centerOfMassSet_ ? b->chosenCenterOfMass_ : (volume > 0.0f ? weighted / volume : Vector3{});
    b->centerOfMass_ = com;

    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b->members_.size()));
    for (size_t i = 0; i < b->members_.size(); ++i)
        compound->addChildShape(btTransform(ToBt(b->members_[i]->pose_.rotation), ToBt(centres[i] - com)),
                                b->members_[i]->shape_.get());
    // Set before compound_ is replaced, so the body does not point at a freed shape.
    rb.setCollisionShape(compound.get());
    b->compound_ = std::move(compound);

    int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b->kinematic_) {
        rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.setMassProps(0, btVector3(0, 0, 0));
    } else {
        rb.setCollisionFlags(flags);
        btVector3 inertia(0, 0, 0);
        if (!b->members_.empty()) b->compound_->calculateLocalInertia(b->mass_, inertia);
        // A body without colliders, or a flat one, still turns like a small ball would.
        const btScalar ball = 0.1f * b->mass_;
        // A zero component would keep the body from turning about that axis at all. For mass 10
        // the floor is 1.0, what a solid ball of radius 0.5 has (0.4 * 10 * 0.25).
        inertia.setValue(std::fmax(inertia.x(), ball), std::fmax(inertia.y(), ball), std::fmax(inertia.z(), ball));
        rb.setMassProps(b->mass_, inertia);
    }
    rb.updateInertiaTensor();
    rb.setDamping(std::fmin(b->drag_, 1.0f), std::fmin(b->angularDrag_, 1.0f));
    const uint32_t k = b->constraints_;
    rb.setLinearFactor(btVector3(k & RigidBody::FreezePositionX ? 0 : 1, k & RigidBody::FreezePositionY ? 0 : 1,
                                 k & RigidBody::FreezePositionZ ? 0 : 1));
    rb.setAngularFactor(btVector3(k & RigidBody::FreezeRotationX ? 0 : 1, k & RigidBody::FreezeRotationY ? 0 : 1,
                                  k & RigidBody::FreezeRotationZ ? 0 : 1));
    // Bullet gives a body one surface: its first collider's.
    const PhysicsMaterial material = b->members_.empty() ? PhysicsMaterial{} : b->members_.front()->material_;
    rb.setFriction(material.friction);
    rb.setRestitution(material.bounciness);
    rb.setFlags(b->useGravity_ ? rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);

    // Bullet's position is the centre of mass, not the frame's origin: an unrotated frame at (5,
    // 0, 0) with com (0, 1, 0) goes in at (5, 1, 0).
    const btTransform t = ToBt(Pose{frame.position + frame.rotation * com, frame.rotation});
    rb.setWorldTransform(t);
    // Bullet gets a kinematic body's velocity from the gap between these two transforms, so
    // setting both keeps the placement from counting as motion.
    rb.setInterpolationWorldTransform(t);
    // A body kept in place keeps its last two poses, so interpolation runs on; a new or moved one
    // starts both at the frame and does not glide in.
    if (!b->placed_ || !SamePlace(seen, b->written_)) b->previous_ = b->current_ = frame;
    b->written_ = seen;
    b->layer_ = b->gameObject()->layer();
    link::Tag(rb, link::kBodyObject, b, b->layer_, link::kMoves | (b->kinematic_ ? 0 : link::kDynamic));

    w_.bulletWorld().addRigidBody(&rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (!b->useGravity_) rb.setGravity(btVector3(0, 0, 0));
    // Forced, since the plain setter does not lift DISABLE_DEACTIVATION from a body that had it.
    rb.forceActivationState(b->kinematic_ || b->wheels_ > 0 ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    rb.setDeactivationTime(0);
    b->inWorld_ = true;
    b->placed_ = true;
}

}  // namespace physics
