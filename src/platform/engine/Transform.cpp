/*
 * Turns local position, rotation and scale into world values through the parent chain, and edits
 * the hierarchy, which is held in the parent object's children_ or, for a root, in the scene's
 * roots_. World setters convert to local values and then call Changed, which marks the cached pose
 * and matrix of the subtree stale. The next read rebuilds them from the parent's cached values.
 * SetParent and SetSiblingIndex move the owning pointer between or within those lists.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace engine {

// The same arithmetic as walking the chain on every read, so a cached pose is bit for bit
// what an uncached one would be.
void Transform::UpdateWorldPose() const {
    if (parent_) {
        // Asking the parent for its rotation refreshes the parent's own cache when that is stale,
        // so one read brings the pose of every ancestor up to date as well.
        worldRotation_ = (parent_->rotation() * localRotation_).normalized();
        worldPosition_ = parent_->TransformPoint(localPosition_);
    } else {
        worldRotation_ = localRotation_;
        worldPosition_ = localPosition_;
    }
    worldStale_ = false;
}

// The same product as the matrices multiplied all the way up, since the parent's is kept the
// same way.
void Transform::UpdateWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    matrixStale_ = false;
}

void Transform::MarkWorldStale() const {
    worldStale_ = true;
    matrixStale_ = true;
    // Counts passes into the fully stale state, not single changes: two moves with no read between
    // them add one.
    ++worldVersion_;
    for (const auto& child : gameObject_->children_) {
        if (!child) continue;  // a sibling already freed while its parent is torn down
        const Transform* t = child->transform();
        if (!t->WorldStale()) t->MarkWorldStale();
    }
}

void Transform::SetPosition(Vector3 worldPosition) {
    // Local values are relative to the parent, so its transform is undone first. Under an
    // unrotated root at (10, 0, 0) with scale 2, world (14, 0, 0) is stored as (2, 0, 0).
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
    Changed();
}

void Transform::SetRotation(Quaternion worldRotation) {
    // World rotation is parent times local, so the parent's inverse has to be applied from the
    // left.
    localRotation_ =
        parent_ ? (Quaternion::Inverse(parent_->rotation()) * worldRotation).normalized() : worldRotation.normalized();
    Changed();
}

Vector3 Transform::lossyScale() const {
    // Scales are multiplied axis by axis without regard to rotation, so the result is only
    // approximate for a rotated child under a non-uniformly scaled parent.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then offset. InverseTransformPoint undoes these in the opposite order,
    // so the two must change together.
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 unrotated = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    // An axis of zero scale has no inverse; it yields 0 instead of an infinity or NaN.
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
    Vector3 dir = worldTarget - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is left as it
    // was.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::childCount() const { return static_cast<int>(gameObject_->children_.size()); }

Transform* Transform::GetChild(int index) const {
    auto& children = gameObject_->children_;
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[index]->transform();
}

Transform* Transform::Find(const std::string& name) const {
    size_t slash = name.find('/');
    std::string head = name.substr(0, slash);
    for (auto& child : gameObject_->children_) {
        if (child->name() != head) continue;
        if (slash == std::string::npos) return child->transform();
        // Each call splits off one name: "a/b/c" looks for "a", then for "b/c" below it. When that
        // fails, the search goes on to later siblings that are also called "a".
        if (Transform* deeper = child->transform()->Find(name.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->gameObject_->children_ : gameObject_->scene()->roots_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == gameObject_) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    Scene* scene = gameObject_->scene();
    auto& siblings = parent_ ? parent_->gameObject_->children_ : scene->roots_;
    int from = GetSiblingIndex();
    if (from < 0) return;
    // The object was found, so the list has at least one entry and the upper bound cannot fall
    // below zero.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    std::unique_ptr<GameObject> me = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    // The index counts places after the removal: moving A to 2 in A, B, C, D gives B, C, A, D.
    siblings.insert(siblings.begin() + index, std::move(me));
}

void Transform::SetAsLastSibling() {
    const auto& siblings = parent_ ? parent_->gameObject_->children_ : gameObject_->scene()->roots_;
    SetSiblingIndex(static_cast<int>(siblings.size()) - 1);
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform itself, so it counts as its own child; SetParent relies on
    // that to refuse an object as its own parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("Cannot parent '" + gameObject_->name() + "' under its own descendant");
        return;
    }
    // The world values have to be read before parent_ changes, since afterwards they would be
    // worked out from the new parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    Scene* scene = gameObject_->scene();
    auto& from = parent_ ? parent_->gameObject_->children_ : scene->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == gameObject_; });
    if (it == from.end()) return;
    // From here until the push_back below, this local pointer is the object's only owner; an early
    // return in between would destroy the object.
    std::unique_ptr<GameObject> me = std::move(*it);
    from.erase(it);

    parent_ = newParent;
    ++version_;
    // Needed even if the local values stay the same, because this object and its descendants now
    // inherit a different pose.
    if (!WorldStale()) MarkWorldStale();
    if (newParent) {
        gameObject_->scene_ = nullptr;
        newParent->gameObject_->children_.push_back(std::move(me));
    } else {
        // A root joins the active scene, unless it came from the persistent one.
        Scene* target = scene ? scene : &Engine::Current().activeScene();
        gameObject_->scene_ = target;
        target->roots_.push_back(std::move(me));
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        // Here a zero parent scale keeps the old world value, unlike in InverseTransformPoint.
        // Otherwise a world scale of 4 under a parent of 2 becomes a local 2.
        auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : v; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        Changed();
    }
    gameObject_->RefreshActiveInHierarchy();
    // Raised last, so that handlers find the new parent, child list and local values already in
    // place.
    ParentChanged.Raise(this);
}

}  // namespace engine
