/*
 * Carries poses both ways between transforms and Bullet. Before a step, PushBodies and
 * PushStandalone hand over what game code moved; after it, PullBodies writes the results back, and
 * ShowBetweenSteps shows blended or extrapolated poses for the bodies that ask for them. written_
 * ties these together: it holds the transform's pose as last exchanged, so a transform that
 * differs has been moved by game code. Whatever writes a body's transform must therefore refresh
 * written_ afterwards, or the next push takes that write for a teleport. previous_ and current_
 * hold the last two steps' frames.
 */
#include "platform/physics/PhysicsWorldPoseSync.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BulletLink.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldPlacement.h"
#include "platform/physics/RigidBody.h"

namespace physics {

using engine::Quaternion;
using engine::Vector3;
using link::FromBt;
using link::SamePlace;
using link::ShapeTransform;
using link::ToBt;

void PhysicsWorld::PoseSync::Teleport(RigidBody* b, const Pose& frame) {
    if (!b->placed_) return;  // taken in at the next step from its transform anyway
    btRigidBody& rb = *b->body_;
    const btTransform t = ToBt(Pose{frame.position + frame.rotation * b->centerOfMass_, frame.rotation});
    rb.setWorldTransform(t);
    rb.setInterpolationWorldTransform(t);
    if (!b->kinematic_) rb.activate(true);
    if (b->inWorld_) w_.UpdateAabb(rb);
    // Both poses jump, so interpolation does not draw the body sweeping across from its old place.
    // Its velocity is left as it was.
    b->previous_ = b->current_ = frame;
    b->written_ = Pose::World(b->transform());
}

void PhysicsWorld::PoseSync::PushBodies(float step) {
    for (RigidBody* b : w_.bodies_) {
        if (!b->inWorld_) continue;
        btRigidBody& rb = *b->body_;
        engine::GameObject* go = b->gameObject();
        if (go->layer() != b->layer_) {
            b->layer_ = go->layer();
            rb.setUserIndex2(b->layer_);
            // Bullet drops the proxy and makes a new one, so pairs formed under the old layer are
            // filtered again.
            w_.bulletWorld().refreshBroadphaseProxy(&rb);
        }
        const Pose seen = Pose::World(b->transform());
        const bool moved = !SamePlace(seen, b->written_);
        if (b->kinematic_) {
            // A target wins over the transform. It stays set through the step, and PullBodies then
            // writes it to the transform.
            const Pose to = b->hasTarget_ ? b->target_ : seen;
            if (b->hasTarget_ || moved) {
                // The move itself gives the body its velocity (Bullet works it out from the jump).
                rb.setWorldTransform(ToBt(Pose{to.position + to.rotation * b->centerOfMass_, to.rotation}));
                b->written_ = seen;
            }
            // From x = 1.0 to 1.1 in a step of 0.02 is 5 units a second; ContactDispatch reads
            // this for relative velocities.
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
                // Marked rather than placed here, since Place would erase from members_ while this
                // loop walks it.
                Placement{w_}.MarkDirty(c);
                continue;
            }
            c->pose_ = rel;
            Vector3 centre = rel.position + rel.rotation * Vector3::Scale(rel.scale, c->center_);
            // Child i is member i, because Rebuild adds them in this order and a change of members
            // takes the body out. The centre of mass and inertia stay as built.
            b->compound_->updateChildTransform(static_cast<int>(i),
                                               btTransform(ToBt(rel.rotation), ToBt(centre - b->centerOfMass_)));
        }
    }
}

void PhysicsWorld::PoseSync::PushStandalone() {
    // Placed after the loop, since Place reorders standalone_. A new layer or scale goes this way;
    // a plain move just gets a new transform.
    std::vector<Collider*> replace;
    // Static props usually share a parent (a map's container): its placement is read once.
    const engine::Transform* knownParent = nullptr;
    Pose parentPose;
    for (Collider* c : w_.standalone_) {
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
        // Remembers one parent, so the saving goes to siblings that follow each other in the list.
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
        w_.UpdateAabb(o);
    }
    for (Collider* c : replace) Placement{w_}.Place(c);
    // Placing a collider on a body takes the body out until it is rebuilt.
    Placement{w_}.ApplyPendingChanges();
}

void PhysicsWorld::PoseSync::PullBodies() {
    for (RigidBody* b : w_.bodies_) {
        if (!b->inWorld_) continue;
        if (b->kinematic_) {
            if (b->hasTarget_) {
                b->transform()->SetPositionAndRotation(b->target_.position, b->target_.rotation);
                b->written_ = Pose::World(b->transform());
                b->hasTarget_ = false;
            }
            continue;
        }
        // A sleeping body's two poses are made equal, so ShowBetweenSteps settles on where it
        // rests.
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

void PhysicsWorld::PoseSync::ShowBetweenSteps() {
    const double since = engine::Time::timeAsDouble() - w_.lastStepTime_;
    const float fixed = engine::Time::fixedDeltaTime();
    for (RigidBody* b : w_.bodies_) {
        if (!b->placed_ || b->kinematic_ || b->interpolation_ == RigidBody::Interpolation::None) continue;
        Pose shown;
        if (b->interpolation_ == RigidBody::Interpolation::Interpolate) {
            // With a step of 0.02 and 0.005 gone since the last one, t is 0.25: a quarter of the
            // way from previous_ to current_, so the picture trails the simulation by up to a
            // step.
            const float t = engine::Mathf::Clamp01(static_cast<float>(since / fixed));
            shown.position = Vector3::Lerp(b->previous_.position, b->current_.position, t);
            shown.rotation = Quaternion::Slerp(b->previous_.rotation, b->current_.rotation, t);
        } else {
            // At 10 units a second, 0.005 after the step shows the body 0.05 ahead; the lead is
            // capped at one step's worth, 0.2 for a step of 0.02. Rotation is not carried forward.
            shown.position = b->current_.position + b->velocity() * static_cast<float>(std::fmin(since, fixed));
            shown.rotation = b->current_.rotation;
        }
        b->transform()->SetPositionAndRotation(shown.position, shown.rotation);
        b->written_ = Pose::World(b->transform());
    }
}

void PhysicsWorld::PoseSync::SyncTransforms() {
    Placement{w_}.ApplyPendingChanges();
    PushStandalone();
    for (RigidBody* b : w_.bodies_) {
        if (!b->inWorld_) continue;
        const Pose seen = Pose::World(b->transform());
        if (SamePlace(seen, b->written_)) continue;
        if (b->kinematic_) {
            // current_ and Bullet's interpolation transform are left alone, so the next step still
            // works out the velocity from the whole move since the last step.
            b->body_->setWorldTransform(ToBt(Pose{seen.position + seen.rotation * b->centerOfMass_, seen.rotation}));
            b->written_ = seen;
            w_.UpdateAabb(*b->body_);
        } else {
            Teleport(b, seen);
        }
    }
}

}  // namespace physics
