#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/BulletLink.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CollisionListener.h"
#include "platform/physics/RayQuery.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TriggerListener.h"
#include "platform/physics/WheelCollider.h"

namespace physics {

using engine::Quaternion;
using engine::Vector3;
using link::FromBt;
using link::ToBt;

namespace {

using Clock = std::chrono::steady_clock;
double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Rounds of the tyre friction solver per step.
constexpr int kGripRounds = 4;

// A ray longer than this is cut: single-precision Bullet loses the hit point far away.
constexpr float kLongestRay = 100000.0f;

// Where a collider's shape sits in the world, its centre offset included.
btTransform ShapeTransform(const Pose& pose, Vector3 center) {
    return btTransform(ToBt(pose.rotation), ToBt(pose.position + pose.rotation * Vector3::Scale(pose.scale, center)));
}

bool SamePlace(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }

RaycastHit ToHit(const RayHitRecord& raw, Vector3 origin, Vector3 direction, float length) {
    RaycastHit hit;
    hit.distance = static_cast<float>(raw.fraction) * length;
    hit.point = origin + direction * hit.distance;
    hit.normal = FromBt(raw.normal).normalized();
    hit.collider = raw.collider;
    hit.rigidbody = raw.collider->attachedRigidbody();
    return hit;
}

// Calls `call` on every enabled component that implements Listener, on the collider's object and
// on its rigid body's object, until it returns false. The list is taken first: the calls may add or
// destroy components.
template <class Listener, class Call>
void Notify(Collider& self, Call&& call) {
    std::vector<engine::Ref<engine::Component>> targets;
    engine::GameObject* own = self.gameObject();
    RigidBody* body = self.attachedRigidbody();
    for (engine::GameObject* go : {own, body && body->gameObject() != own ? body->gameObject() : nullptr}) {
        if (!go) continue;
        for (Listener* l : go->GetComponents<Listener>())
            if (auto* c = dynamic_cast<engine::Component*>(l)) targets.emplace_back(c);
    }
    for (auto& ref : targets) {
        engine::Component* c = ref.get();
        if (c && c->isActiveAndEnabled() && !call(*dynamic_cast<Listener*>(c))) return;
    }
}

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

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>(*this)) {
    pointerSubscription_ = input::Input::OnPointerDown.Subscribe([this](Vector3 at) { DeliverPointerDown(at); });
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
    input::Input::OnPointerDown.Unsubscribe(pointerSubscription_);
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

// ---- registration ---------------------------------------------------------------------------------

void PhysicsWorld::Add(Collider* c) {
    c->world_ = this;
    MarkDirty(c);
}

void PhysicsWorld::MarkDirty(Collider* c) {
    if (c->dirty_) return;
    c->dirty_ = true;
    dirtyColliders_.push_back(c);
}

void PhysicsWorld::Remove(Collider* c) {
    Unplace(c);
    if (c->dirty_) {
        std::erase(dirtyColliders_, c);
        c->dirty_ = false;
    }
    contacts_.Forget(c);
    c->shape_.reset();
    c->world_ = nullptr;
}

void PhysicsWorld::Add(RigidBody* b) {
    b->world_ = this;
    b->placed_ = false;
    bodies_.push_back(b);
    MarkDirty(b);
    // Colliders below it that were static, or rode on a body further up, now ride on it.
    for (Collider* c : b->gameObject()->GetComponentsInChildren<Collider>(true))
        if (c->world_) MarkDirty(c);
    wheelsDirty_ = true;
}

void PhysicsWorld::MarkDirty(RigidBody* b) {
    if (b->dirty_) return;
    b->dirty_ = true;
    dirtyBodies_.push_back(b);
}

void PhysicsWorld::Remove(RigidBody* b) {
    TakeOut(b);
    // Its colliders are placed again: static, or on a body further up.
    for (Collider* c : b->members_) {
        c->role_ = Collider::Role::None;
        c->body_ = nullptr;
        MarkDirty(c);
    }
    b->members_.clear();
    std::vector<Collider*> riders;
    for (Collider* c : standalone_)
        if (c->body_ == b) riders.push_back(c);
    for (Collider* c : riders) {
        Unplace(c);
        MarkDirty(c);
    }
    for (WheelCollider* w : wheels_)
        if (w->body_ == b) w->body_ = nullptr;
    wheelsDirty_ = true;
    std::erase(bodies_, b);
    if (b->dirty_) std::erase(dirtyBodies_, b);
    b->dirty_ = false;
    b->placed_ = false;
    b->world_ = nullptr;
}

void PhysicsWorld::Add(WheelCollider* w) {
    w->world_ = this;
    wheels_.push_back(w);
    wheelsDirty_ = true;
}

void PhysicsWorld::Remove(WheelCollider* w) {
    if (w->body_) w->body_->wheels_--;
    w->body_ = nullptr;
    std::erase(wheels_, w);
    w->world_ = nullptr;
}

// ---- structure ------------------------------------------------------------------------------------

RigidBody* PhysicsWorld::BodyFor(const Collider* c) const {
    for (const engine::Transform* t = c->transform(); t; t = t->parent())
        if (auto* b = t->gameObject()->GetComponent<RigidBody>(); b && b->world_ == this) return b;
    return nullptr;
}

RigidBody* PhysicsWorld::BodyFor(const WheelCollider* w) const {
    for (const engine::Transform* t = w->transform(); t; t = t->parent())
        if (auto* b = t->gameObject()->GetComponent<RigidBody>(); b && b->world_ == this) return b;
    return nullptr;
}

void PhysicsWorld::ApplyPendingChanges() {
    if (dirtyColliders_.empty() && dirtyBodies_.empty() && !wheelsDirty_) return;
    // Colliders first: they tell which bodies need a new shape.
    std::vector<Collider*> colliders;
    colliders.swap(dirtyColliders_);
    for (Collider* c : colliders) {
        c->dirty_ = false;
        Place(c);
    }
    std::vector<RigidBody*> bodies;
    bodies.swap(dirtyBodies_);
    for (RigidBody* b : bodies) {
        b->dirty_ = false;
        Rebuild(b);
    }
    if (wheelsDirty_) {
        wheelsDirty_ = false;
        for (WheelCollider* w : wheels_) {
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

void PhysicsWorld::Place(Collider* c) {
    Unplace(c);
    RigidBody* body = BodyFor(c);
    const Pose world = Pose::World(c->transform());
    c->layer_ = c->gameObject()->layer();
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
        o.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        c->pose_ = world;
        o.setWorldTransform(ShapeTransform(world, c->center_));
        o.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        o.forceActivationState(ISLAND_SLEEPING);
    }
    link::Tag(o, link::kColliderObject, c, c->layer_, (c->isTrigger_ ? link::kTrigger : 0) | (body ? link::kMoves : 0));
    bulletWorld().addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    AddStandalone(c);
}

void PhysicsWorld::Unplace(Collider* c) {
    switch (c->role_) {
        case Collider::Role::Static:
        case Collider::Role::Follower:
            bulletWorld().removeCollisionObject(c->object_.get());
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

void PhysicsWorld::AddStandalone(Collider* c) {
    c->standaloneSlot_ = static_cast<int>(standalone_.size());
    standalone_.push_back(c);
}

void PhysicsWorld::RemoveStandalone(Collider* c) {
    int slot = c->standaloneSlot_;
    if (slot < 0) return;
    standalone_[slot] = standalone_.back();
    standalone_[slot]->standaloneSlot_ = slot;
    standalone_.pop_back();
    c->standaloneSlot_ = -1;
}

void PhysicsWorld::TakeOut(RigidBody* b) {
    if (!b->inWorld_) return;
    bulletWorld().removeRigidBody(b->body_.get());
    b->inWorld_ = false;
}

void PhysicsWorld::Rebuild(RigidBody* b) {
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
    const Vector3 com = b->centerOfMassSet_ ? b->chosenCenterOfMass_ : (volume > 0.0f ? weighted / volume : Vector3{});
    b->centerOfMass_ = com;

    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b->members_.size()));
    for (size_t i = 0; i < b->members_.size(); ++i)
        compound->addChildShape(btTransform(ToBt(b->members_[i]->pose_.rotation), ToBt(centres[i] - com)),
                                b->members_[i]->shape_.get());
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

    const btTransform t = ToBt(Pose{frame.position + frame.rotation * com, frame.rotation});
    rb.setWorldTransform(t);
    rb.setInterpolationWorldTransform(t);
    if (!b->placed_ || !SamePlace(seen, b->written_)) b->previous_ = b->current_ = frame;
    b->written_ = seen;
    b->layer_ = b->gameObject()->layer();
    link::Tag(rb, link::kBodyObject, b, b->layer_, link::kMoves | (b->kinematic_ ? 0 : link::kDynamic));

    bulletWorld().addRigidBody(&rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (!b->useGravity_) rb.setGravity(btVector3(0, 0, 0));
    rb.forceActivationState(b->kinematic_ || b->wheels_ > 0 ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    rb.setDeactivationTime(0);
    b->inWorld_ = true;
    b->placed_ = true;
}

void PhysicsWorld::UpdateAabb(btCollisionObject& object) { bulletWorld().updateSingleAabb(&object); }

void PhysicsWorld::Teleport(RigidBody* b, const Pose& frame) {
    if (!b->placed_) return;  // taken in at the next step from its transform anyway
    btRigidBody& rb = *b->body_;
    const btTransform t = ToBt(Pose{frame.position + frame.rotation * b->centerOfMass_, frame.rotation});
    rb.setWorldTransform(t);
    rb.setInterpolationWorldTransform(t);
    if (!b->kinematic_) rb.activate(true);
    if (b->inWorld_) UpdateAabb(rb);
    b->previous_ = b->current_ = frame;
    b->written_ = Pose::World(b->transform());
}

// ---- the step -------------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float step) {
    const auto start = Clock::now();
    ApplyPendingChanges();
    PushBodies(step);
    PushStandalone();

    const auto bulletStart = Clock::now();
    bulletWorld().stepSimulation(step, 0, step);
    stats_.bulletSeconds += SecondsSince(bulletStart);
    lastStepTime_ = engine::Time::timeAsDouble();

    PullBodies();
    contacts_.Gather(bullet_->dispatcher);
    Dispatch();
    stats_.steps++;
    stats_.totalSeconds += SecondsSince(start);
}

void PhysicsWorld::PushBodies(float step) {
    for (RigidBody* b : bodies_) {
        if (!b->inWorld_) continue;
        btRigidBody& rb = *b->body_;
        engine::GameObject* go = b->gameObject();
        if (go->layer() != b->layer_) {
            b->layer_ = go->layer();
            rb.setUserIndex2(b->layer_);
            bulletWorld().refreshBroadphaseProxy(&rb);
        }
        const Pose seen = Pose::World(b->transform());
        const bool moved = !SamePlace(seen, b->written_);
        if (b->kinematic_) {
            const Pose to = b->hasTarget_ ? b->target_ : seen;
            if (b->hasTarget_ || moved) {
                // The move itself gives the body its velocity (Bullet works it out from the jump).
                rb.setWorldTransform(ToBt(Pose{to.position + to.rotation * b->centerOfMass_, to.rotation}));
                b->written_ = seen;
            }
            b->stepVelocity_ = (to.position - b->current_.position) / step;
            b->previous_ = b->current_;
            b->current_ = to;
        } else {
            if (b->hasTarget_) {
                b->transform()->SetPositionAndRotation(b->target_.position, b->target_.rotation);
                Teleport(b, b->target_);
                b->hasTarget_ = false;
            } else if (moved) {
                Teleport(b, seen);
            }
            b->stepVelocity_ = FromBt(rb.getLinearVelocity());
        }
        // Colliders moved on the body since it was built (a door swinging, a part bolted on).
        for (size_t i = 0; i < b->members_.size(); ++i) {
            Collider* c = b->members_[i];
            const Pose rel = Pose::Below(c->transform(), b->transform(), seen.scale);
            if (rel == c->pose_) continue;
            if (rel.scale != c->pose_.scale) {
                MarkDirty(c);
                continue;
            }
            c->pose_ = rel;
            Vector3 centre = rel.position + rel.rotation * Vector3::Scale(rel.scale, c->center_);
            b->compound_->updateChildTransform(static_cast<int>(i),
                                               btTransform(ToBt(rel.rotation), ToBt(centre - b->centerOfMass_)));
        }
    }
}

void PhysicsWorld::PushStandalone() {
    std::vector<Collider*> replace;
    // Static props usually share a parent (a map's container): its placement is read once.
    const engine::Transform* knownParent = nullptr;
    Pose parentPose;
    for (Collider* c : standalone_) {
        btCollisionObject& o = *c->object_;
        if (c->gameObject()->layer() != c->layer_) {
            replace.push_back(c);
            continue;
        }
        if (c->role_ == Collider::Role::Follower) {
            RigidBody* body = c->body_;
            const Pose rel = Pose::Below(c->transform(), body->transform(), body->written_.scale);
            if (rel.scale != c->pose_.scale) {
                replace.push_back(c);
                continue;
            }
            c->pose_ = rel;
            o.setWorldTransform(ShapeTransform(body->SimulatedFrame().Compose(rel), c->center_));
            continue;
        }
        const engine::Transform* t = c->transform();
        // Most props never move: an unchanged hierarchy version means an unchanged pose.
        const uint64_t version = t->hierarchyVersion();
        if (version == c->seenVersion_) continue;
        c->seenVersion_ = version;
        const engine::Transform* parent = t->parent();
        if (parent && parent != knownParent) {
            knownParent = parent;
            parentPose = Pose::World(parent);
        }
        const Pose now = parent ? Pose::Child(parentPose, t) : Pose::World(t);
        if (now == c->pose_) continue;
        if (now.scale != c->pose_.scale) {
            replace.push_back(c);
            continue;
        }
        c->pose_ = now;
        o.setWorldTransform(ShapeTransform(now, c->center_));
        UpdateAabb(o);
    }
    for (Collider* c : replace) Place(c);
    // Placing a collider on a body takes the body out until it is rebuilt.
    ApplyPendingChanges();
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

void PhysicsWorld::PullBodies() {
    for (RigidBody* b : bodies_) {
        if (!b->inWorld_) continue;
        if (b->kinematic_) {
            if (b->hasTarget_) {
                b->transform()->SetPositionAndRotation(b->target_.position, b->target_.rotation);
                b->written_ = Pose::World(b->transform());
                b->hasTarget_ = false;
            }
            continue;
        }
        if (!b->body_->isActive()) {
            b->previous_ = b->current_;
            continue;
        }
        const Pose frame = b->SimulatedFrame();
        b->previous_ = b->current_;
        b->current_ = frame;
        if (b->interpolation_ != RigidBody::Interpolation::None) continue;  // BeginFrame shows it
        b->transform()->SetPositionAndRotation(frame.position, frame.rotation);
        b->written_ = Pose::World(b->transform());
    }
}

void PhysicsWorld::BeginFrame() {
    const double since = engine::Time::timeAsDouble() - lastStepTime_;
    const float fixed = engine::Time::fixedDeltaTime();
    for (RigidBody* b : bodies_) {
        if (!b->placed_ || b->kinematic_ || b->interpolation_ == RigidBody::Interpolation::None) continue;
        Pose shown;
        if (b->interpolation_ == RigidBody::Interpolation::Interpolate) {
            const float t = engine::Mathf::Clamp01(static_cast<float>(since / fixed));
            shown.position = Vector3::Lerp(b->previous_.position, b->current_.position, t);
            shown.rotation = Quaternion::Slerp(b->previous_.rotation, b->current_.rotation, t);
        } else {
            shown.position = b->current_.position + b->velocity() * static_cast<float>(std::fmin(since, fixed));
            shown.rotation = b->current_.rotation;
        }
        b->transform()->SetPositionAndRotation(shown.position, shown.rotation);
        b->written_ = Pose::World(b->transform());
    }
}

void PhysicsWorld::SyncTransforms() {
    ApplyPendingChanges();
    PushStandalone();
    for (RigidBody* b : bodies_) {
        if (!b->inWorld_) continue;
        const Pose seen = Pose::World(b->transform());
        if (SamePlace(seen, b->written_)) continue;
        if (b->kinematic_) {
            b->body_->setWorldTransform(ToBt(Pose{seen.position + seen.rotation * b->centerOfMass_, seen.rotation}));
            b->written_ = seen;
            UpdateAabb(*b->body_);
        } else {
            Teleport(b, seen);
        }
    }
}

// ---- contact calls --------------------------------------------------------------------------------

void PhysicsWorld::Dispatch() {
    const auto& events = contacts_.events();
    if (events.empty()) return;
    struct Pending {
        ContactTracker::Kind kind;
        engine::Ref<Collider> first, second;
        int touch;
    };
    // Handles first: the calls may destroy any of these colliders.
    std::vector<Pending> pending;
    pending.reserve(events.size());
    for (const auto& e : events) pending.push_back(Pending{e.kind, e.first, e.second, e.touch});

    using Kind = ContactTracker::Kind;
    // As the bodies moved when they met, before the contact was resolved.
    auto velocityOf = [](const Collider& c) {
        const RigidBody* body = c.attachedRigidbody();
        return body ? body->stepVelocity_ : Vector3{};
    };
    std::vector<ContactTracker::Point> points;
    for (const Pending& p : pending) {
        for (int side = 0; side < 2; ++side) {
            const engine::Ref<Collider>& selfRef = side == 0 ? p.first : p.second;
            const engine::Ref<Collider>& otherRef = side == 0 ? p.second : p.first;
            Collider* self = selfRef.get();
            Collider* other = otherRef.get();
            if (!self || !other) break;
            switch (p.kind) {
                case Kind::TriggerEnter:
                case Kind::TriggerExit: {
                    const bool enter = p.kind == Kind::TriggerEnter;
                    Notify<ITriggerListener>(*self, [&otherRef, enter](ITriggerListener& l) {
                        Collider* o = otherRef.get();
                        if (!o) return false;
                        if (enter)
                            l.OnTriggerEnter(*o);
                        else
                            l.OnTriggerExit(*o);
                        return true;
                    });
                    break;
                }
                case Kind::CollisionEnter:
                case Kind::CollisionExit: {
                    const bool enter = p.kind == Kind::CollisionEnter;
                    const float sign = side == 0 ? 1.0f : -1.0f;
                    Collision collision;
                    collision.collider = other;
                    collision.rigidbody = other->attachedRigidbody();
                    // As scripts expect: the object that was hit is the body's when it has one (a
                    // car's root, not the collider child of its body).
                    collision.gameObject = collision.rigidbody ? collision.rigidbody->gameObject() : other->gameObject();
                    collision.relativeVelocity = velocityOf(*other) - velocityOf(*self);
                    if (enter) {
                        collision.impulse = contacts_.ImpulseOnFirst(p.touch) * sign;
                        contacts_.PointsOf(p.touch, points);
                        collision.contacts.reserve(points.size());
                        for (const auto& pt : points)
                            collision.contacts.push_back(ContactPoint{pt.point, pt.normal * sign, pt.separation, self, other});
                    }
                    Notify<ICollisionListener>(*self, [&collision, enter](ICollisionListener& l) {
                        if (enter)
                            l.OnCollisionEnter(collision);
                        else
                            l.OnCollisionExit(collision);
                        return true;
                    });
                    break;
                }
            }
        }
    }
}

// ---- queries --------------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                           QueryTriggerInteraction triggers) {
    Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return false;
    ApplyPendingChanges();
    const float length = std::fmin(maxDistance, kLongestRay);
    const bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers
                                                                             : triggers == QueryTriggerInteraction::Collide;
    RayHitRecord raw;
    if (!RayQuery::Closest(bulletWorld(), ToBt(origin), ToBt(origin + dir * length),
                           RayFilter{layerMask, hitTriggers, nullptr}, raw))
        return false;
    hit = ToHit(raw, origin, dir, length);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return out;
    ApplyPendingChanges();
    const float length = std::fmin(maxDistance, kLongestRay);
    const bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers
                                                                             : triggers == QueryTriggerInteraction::Collide;
    std::vector<RayHitRecord> hits;
    RayQuery::All(bulletWorld(), ToBt(origin), ToBt(origin + dir * length), RayFilter{layerMask, hitTriggers, nullptr},
                  hits);
    // Nearest first; equal distances by the colliders' ids, so the order never depends on Bullet's.
    std::sort(hits.begin(), hits.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    out.reserve(hits.size());
    for (const RayHitRecord& raw : hits) out.push_back(ToHit(raw, origin, dir, length));
    return out;
}

bool PhysicsWorld::CastWheel(Vector3 origin, Vector3 direction, float length, uint32_t layerMask, GroundHit& hit) {
    RayHitRecord raw;
    if (!RayQuery::ClosestAmong(underCar_, ToBt(origin), ToBt(origin + direction * length),
                                RayFilter{layerMask, false, nullptr}, raw))
        return false;
    hit.collider = raw.collider;
    hit.distance = static_cast<float>(raw.fraction) * length;
    hit.point = origin + direction * hit.distance;
    hit.normal = FromBt(raw.normal).normalized();
    return true;
}

void PhysicsWorld::DeliverPointerDown(Vector3 screenPosition) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    RaycastHit hit;
    if (!Raycast(ray.origin, ray.direction, hit, camera->farClipPlane)) return;
    std::vector<engine::Ref<engine::Component>> targets;
    for (const auto& c : hit.collider->gameObject()->components()) targets.emplace_back(c.get());
    for (auto& ref : targets)
        if (engine::Component* c = ref.get(); c && c->isActiveAndEnabled()) c->OnMouseDown();
}

}  // namespace physics
