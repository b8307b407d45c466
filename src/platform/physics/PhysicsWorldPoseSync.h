#pragma once
// Inside the physics layer only.
#include "platform/physics/PhysicsWorld.h"

namespace physics {

// Moves poses between the transforms and Bullet: what game code moved goes in before a step, what
// the simulation moved comes back after it, and between steps interpolated bodies are shown where
// they would be now.
class PhysicsWorld::PoseSync {
public:
    explicit PoseSync(PhysicsWorld& world) : w_(world) {}

    void PushBodies(float step);
    void PushStandalone();
    void PullBodies();
    void ShowBetweenSteps();
    void SyncTransforms();
    void Teleport(RigidBody* b, const Pose& frame);

private:
    PhysicsWorld& w_;
};

}  // namespace physics
