#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BulletLink.h"
#include "platform/physics/BulletPool.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorldContactDispatch.h"
#include "platform/physics/PhysicsWorldPlacement.h"
#include "platform/physics/PhysicsWorldPoseSync.h"
#include "platform/physics/PhysicsWorldQueries.h"
#include "platform/physics/RayQuery.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

namespace physics {

using engine::Vector3;
using link::FromBt;
using link::ToBt;

namespace {

using Clock = std::chrono::steady_clock;
double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Rounds of the tyre friction solver per step.
constexpr int kGripRounds = 4;

}  // namespace

// Decides which pairs Bullet looks at: layers that collide, at least one dynamic body, or a
// trigger with something that moves. A trigger riding on a body never sees that body.
class PhysicsWorld::PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerCollisionMatrix& layers) : layers_(layers) {}

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!layers_.Collides(a->getUserIndex2(), b->getUserIndex2())) return false;
        const RigidBody* rider = Rider(a);
        if (rider && rider == Rider(b)) return false;
        const int any = a->getUserIndex3() | b->getUserIndex3();
        if (any & link::kDynamic) return true;
        return (any & link::kTrigger) && (any & link::kMoves);
    }

private:
    static const RigidBody* Rider(const btCollisionObject* o) {
        switch (o->getUserIndex()) {
            case link::kBodyObject: return static_cast<const RigidBody*>(o->getUserPointer());
            case link::kColliderObject: return static_cast<const Collider*>(o->getUserPointer())->attachedRigidbody();
            default: return nullptr;
        }
    }
    const LayerCollisionMatrix& layers_;
};

struct PhysicsWorld::Bullet {
    explicit Bullet(PhysicsWorld& owner) : filter(owner.layers_) {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Static colliders are told when they move; Bullet need not recompute them every step.
        world.setForceUpdateAllAabbs(false);
        // The broadphase's tree of fixed colliders (the scenery, hundreds of them) is rebalanced
        // a little every step after any collider joins it, by default 1 % of its leaves a step
        // until it has gone through all: a trigger switched on as the car passes a gate joins
        // it afresh, so the scene kept reworking the whole tree. One leaf a step is enough for
        // colliders that do not move.
        broadphase.m_fupdates = 0;
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // The wheels run inside Bullet's step, before it moves the bodies, so their pushes act in
        // the same step as gravity.
        world.setInternalTickCallback(&Bullet::BeforeTick, &owner, true);
    }
    static void BeforeTick(btDynamicsWorld* world, btScalar step) {
        static_cast<PhysicsWorld*>(world->getWorldUserInfo())->SimulateWheels(static_cast<float>(step));
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
};

// ---- lifetime -----------------------------------------------------------------------------------

PhysicsWorld& PhysicsWorld::Get() {
    engine::Engine& engine = engine::Engine::Current();
    if (auto* world = engine.GetSystem<PhysicsWorld>()) return *world;
    auto owned = std::make_unique<PhysicsWorld>();
    PhysicsWorld& world = *owned;
    engine.AddSystem(std::move(owned));
    return world;
}

PhysicsWorld* PhysicsWorld::Find() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine ? engine->GetSystem<PhysicsWorld>() : nullptr;
}

// The pool is Bullet's allocator from before main; naming it here also keeps it in every program
// that has a physics world.
PhysicsWorld::PhysicsWorld() : bullet_((BulletPool::Install(), std::make_unique<Bullet>(*this))) {
    parentSubscription_ = engine::Transform::ParentChanged.Subscribe([this](engine::Transform* t) { Reseat(t); });
}

void PhysicsWorld::Reseat(engine::Transform* moved) {
    // Colliders and wheels below a reparented object may now belong to another body.
    engine::GameObject* go = moved->gameObject();
    for (Collider* c : go->GetComponentsInChildren<Collider>(true))
        if (c->world_ == this) MarkDirty(c);
    if (!go->GetComponentsInChildren<WheelCollider>(true).empty()) wheelsDirty_ = true;
}

PhysicsWorld::~PhysicsWorld() {
    engine::Transform::ParentChanged.Unsubscribe(parentSubscription_);
    // The engine destroys every object before its systems, so nothing is left to take out; a
    // component that outlived the engine would only find its world gone.
    for (RigidBody* b : bodies_) b->world_ = nullptr;
    for (Collider* c : standalone_) c->world_ = nullptr;
}

btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() { return bullet_->world; }

Vector3 PhysicsWorld::gravity() const { return FromBt(bullet_->world.getGravity()); }

void PhysicsWorld::SetGravity(Vector3 gravity) {
    bullet_->world.setGravity(ToBt(gravity));
    for (RigidBody* b : bodies_)
        if (b->useGravity_) b->body_->setGravity(ToBt(gravity));
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    layers_.Set(layerA, layerB, !ignore);
    RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const { return !layers_.Collides(layerA, layerB); }

void PhysicsWorld::RefilterAll() {
    // New pairs follow the matrix at once; pairs that already exist are dropped and found again.
    btCollisionObjectArray& objects = bulletWorld().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) bulletWorld().refreshBroadphaseProxy(objects[i]);
}

// ---- registration, from the components --------------------------------------------------------

void PhysicsWorld::Add(Collider* c) { Placement{*this}.Add(c); }
void PhysicsWorld::Remove(Collider* c) { Placement{*this}.Remove(c); }
void PhysicsWorld::MarkDirty(Collider* c) { Placement{*this}.MarkDirty(c); }
void PhysicsWorld::Add(RigidBody* b) { Placement{*this}.Add(b); }
void PhysicsWorld::Remove(RigidBody* b) {
    BreakJointsOf(b);
    Placement{*this}.Remove(b);
}

void PhysicsWorld::Add(HingeJoint* joint) { joints_.push_back(joint); }
void PhysicsWorld::Remove(HingeJoint* joint) { std::erase(joints_, joint); }

void PhysicsWorld::SyncJoints() {
    for (HingeJoint* joint : joints_) joint->Sync(*this);
}

void PhysicsWorld::BreakJointsOf(const RigidBody* body) {
    for (HingeJoint* joint : joints_)
        if (joint->GetComponent<RigidBody>() == body || joint->connectedBody.get() == body) joint->Break(*this);
}
void PhysicsWorld::MarkDirty(RigidBody* b) { Placement{*this}.MarkDirty(b); }
void PhysicsWorld::Add(WheelCollider* w) { Placement{*this}.Add(w); }
void PhysicsWorld::Remove(WheelCollider* w) { Placement{*this}.Remove(w); }
void PhysicsWorld::Teleport(RigidBody* b, const Pose& frame) { PoseSync{*this}.Teleport(b, frame); }
void PhysicsWorld::UpdateAabb(btCollisionObject& object) { bulletWorld().updateSingleAabb(&object); }

bool PhysicsWorld::CastWheel(Vector3 origin, Vector3 direction, float length, uint32_t layerMask, GroundHit& hit) {
    return Queries{*this}.CastWheel(origin, direction, length, layerMask, hit);
}

// ---- the step -------------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float step) {
    const auto start = Clock::now();
    Placement{*this}.ApplyPendingChanges();
    SyncJoints();
    PoseSync{*this}.PushBodies(step);
    PoseSync{*this}.PushStandalone();

    const auto bulletStart = Clock::now();
    bulletWorld().stepSimulation(step, 0, step);
    stats_.bulletSeconds += SecondsSince(bulletStart);
    lastStepTime_ = engine::Time::timeAsDouble();

    PoseSync{*this}.PullBodies();
    contacts_.Gather(bullet_->dispatcher);
    ContactDispatch{*this}.Dispatch();
    stats_.steps++;
    stats_.totalSeconds += SecondsSince(start);
}

void PhysicsWorld::SimulateWheels(float step) {
    const auto start = Clock::now();
    // A car's wheels look for the ground among what lies under the car, found once for all four.
    for (size_t first = 0; first < wheels_.size();) {
        RigidBody* body = wheels_[first]->body_;
        size_t end = first;
        btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi(-lo);
        const Pose frame = body ? body->SimulatedFrame() : Pose{};
        for (; end < wheels_.size() && wheels_[end]->body_ == body; ++end) {
            WheelCollider* w = wheels_[end];
            if (!w->Mount(step, frame)) continue;
            const btVector3 top = ToBt(w->ray_.origin), bottom = ToBt(w->ray_.origin - w->ray_.up * w->ray_.length);
            lo.setMin(top);
            lo.setMin(bottom);
            hi.setMax(top);
            hi.setMax(bottom);
        }
        underCar_.clear();
        if (body && lo.x() <= hi.x()) {
            // Bounds of moving things are a step old; allow for the car's move and theirs.
            const btScalar slack = 1.0f + body->body_->getLinearVelocity().length() * step;
            const btVector3 pad(slack, slack, slack);
            RayQuery::Gather(bulletWorld(), lo - pad, hi + pad, RayFilter{Layers::kAll, false, body->body_.get()},
                             underCar_);
        }
        for (size_t i = first; i < end; ++i) wheels_[i]->Sense(*this, step);
        first = end;
    }
    for (WheelCollider* w : wheels_) w->Suspend(step);
    for (WheelCollider* w : wheels_) w->Measure(step);
    // A few rounds let the four tyres of a car settle on one answer (with fewer, a car going
    // straight starts to pull to one side).
    for (int round = 0; round < kGripRounds; ++round)
        for (WheelCollider* w : wheels_) w->Grip();
    for (WheelCollider* w : wheels_) w->Finish(step);
    stats_.wheelSeconds += SecondsSince(start);
}

void PhysicsWorld::BeginFrame() { PoseSync{*this}.ShowBetweenSteps(); }

void PhysicsWorld::SyncTransforms() { PoseSync{*this}.SyncTransforms(); }

// ---- queries ------------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                           QueryTriggerInteraction triggers) {
    return Queries{*this}.Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggerInteraction triggers) {
    return Queries{*this}.RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

}  // namespace physics
