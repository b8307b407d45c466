#pragma once
// Inside the physics layer only: how our components and Bullet's objects point at each other.
#include <btBulletDynamicsCommon.h>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/Pose.h"

namespace physics {

class Collider;

namespace link {

inline btVector3 ToBt(engine::Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(engine::Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline engine::Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline engine::Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBt(const Pose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }
inline Pose FromBt(const btTransform& t) { return Pose{FromBt(t.getOrigin()), FromBt(t.getRotation())}; }

// Where a collider's shape sits in the world, its centre offset included.
inline btTransform ShapeTransform(const Pose& pose, engine::Vector3 center) {
    return btTransform(ToBt(pose.rotation),
                       ToBt(pose.position + pose.rotation * engine::Vector3::Scale(pose.scale, center)));
}

inline bool SamePlace(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }

// What a Bullet object's user pointer is (its user index).
enum ObjectKind : int { kNone = 0, kColliderObject = 1, kBodyObject = 2 };

// Bits of the user index 3, read by the pair filter without touching our components.
enum ObjectFlags : int {
    kMoves = 1 << 0,    // has a rigid body (dynamic or kinematic)
    kDynamic = 1 << 1,  // moved by the simulation
    kTrigger = 1 << 2,
};

inline void Tag(btCollisionObject& o, ObjectKind kind, void* owner, int layer, int flags) {
    o.setUserIndex(kind);
    o.setUserPointer(owner);
    o.setUserIndex2(layer);
    o.setUserIndex3(flags);
}

// The collider behind a Bullet object and, for a body's compound shape, the child's index.
Collider* ColliderOf(const btCollisionObject* object, int childIndex);

}  // namespace link
}  // namespace physics
