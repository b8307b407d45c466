#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Pose.h"
#include "platform/physics/RaycastHit.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace physics {

class Collider;
class HingeJoint;
class RigidBody;
class WheelCollider;

// The physics simulation of the running engine, on Bullet. It joins the frame loop as an engine
// system, created the first time anything asks for it, and steps once per fixed step, after the
// components' FixedUpdate, by exactly that step (one Bullet step, no substeps), so a run is
// repeatable.
//
// A step: (1) take in colliders and bodies added, removed or changed since the last one; (2) push
// what game code moved (teleported bodies, kinematic bodies, moved static colliders) into Bullet;
// (3) step Bullet, the wheels pushing their bodies at the start of its step; (4) write the dynamic
// bodies' poses back to their transforms; (5) compare this step's contacts with the last step's
// and deliver the enter and exit calls, sorted by the colliders' ids. Colliders and bodies created or
// destroyed by those calls are taken in at the start of the next step, or by the next query.
class PhysicsWorld final : public engine::EngineSystem {
public:
    // Time spent in the steps so far, for profiling.
    struct StepStats {
        uint64_t steps = 0;
        double totalSeconds = 0.0;   // all of FixedStep
        double bulletSeconds = 0.0;  // inside Bullet's stepSimulation, wheels included
        double wheelSeconds = 0.0;   // the wheels, inside stepSimulation
    };

    // The world of the running engine, created and added to it on first use.
    static PhysicsWorld& Get();
    // The world of the running engine if there is one yet.
    static PhysicsWorld* Find();

    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep(float step) override;
    void BeginFrame() override;

    engine::Vector3 gravity() const;
    void SetGravity(engine::Vector3 gravity);
    // Whether queries report triggers unless they say otherwise.
    bool queriesHitTriggers = true;

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    bool Raycast(engine::Vector3 origin, engine::Vector3 direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(),
                 uint32_t layerMask = Layers::kDefaultRaycast,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(engine::Vector3 origin, engine::Vector3 direction,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       uint32_t layerMask = Layers::kDefaultRaycast,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Pushes transforms moved since the last step into the simulation now (queries otherwise see
    // moved objects where they were at the last step).
    void SyncTransforms();

    const StepStats& stats() const { return stats_; }
    void ResetStats() { stats_ = {}; }
    // How many pairs of colliders touched at the end of the last step.
    size_t touchingPairs() const { return contacts_.touchingPairs(); }

private:
    friend class Collider;
    friend class HingeJoint;
    friend class RigidBody;
    friend class WheelCollider;
    class PairFilter;
    struct Bullet;
    // The world's jobs, each in its own file, working on the state below: taking colliders, bodies
    // and wheels in and building their Bullet objects; moving poses between transforms and Bullet;
    // delivering the contact calls; answering queries.
    class Placement;
    class PoseSync;
    class ContactDispatch;
    class Queries;

    // Registration, from the components.
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void MarkDirty(Collider* collider);
    void Add(RigidBody* body);
    void Remove(RigidBody* body);
    void MarkDirty(RigidBody* body);
    void Add(WheelCollider* wheel);
    void Remove(WheelCollider* wheel);
    void Add(HingeJoint* joint);
    void Remove(HingeJoint* joint);
    // Before each step; and a body leaving the simulation takes its joints out first, since
    // Bullet's constraints point at its bodies.
    void SyncJoints();
    void BreakJointsOf(const RigidBody* body);
    void UpdateAabb(btCollisionObject& object);
    void Teleport(RigidBody* body, const Pose& frame);
    // The ground under a wheel, among what lies under its car this step (solid colliders only,
    // never the car itself).
    struct GroundHit {
        Collider* collider;
        engine::Vector3 point, normal;
        float distance;
    };
    bool CastWheel(engine::Vector3 origin, engine::Vector3 direction, float length, uint32_t layerMask, GroundHit& hit);
    btDiscreteDynamicsWorld& bulletWorld();

    void Reseat(engine::Transform* moved);
    void RefilterAll();
    void SimulateWheels(float step);

    std::unique_ptr<Bullet> bullet_;
    LayerCollisionMatrix layers_;
    ContactTracker contacts_;
    std::vector<RigidBody*> bodies_;      // registration order
    std::vector<Collider*> standalone_;   // static colliders and triggers riding on bodies
    std::vector<WheelCollider*> wheels_;  // registration order: the order they are simulated in
    std::vector<HingeJoint*> joints_;
    std::vector<btCollisionObject*> underCar_;  // what the wheels of the car at hand may touch
    std::vector<Collider*> dirtyColliders_;
    std::vector<RigidBody*> dirtyBodies_;
    bool wheelsDirty_ = false;
    bool refilter_ = false;
    double lastStepTime_ = 0.0;
    uint64_t parentSubscription_ = 0;
    StepStats stats_;
};

}  // namespace physics
