#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Vector3.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a game object relative to its parent, and the hierarchy
// itself (the parent's GameObject owns its children; the order of children is kept).
class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Changed();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.normalized();
        Changed();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Changed();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    // World pose reads are served from a cache that every change of this transform or of an
    // ancestor marks stale, so a read costs one flag test unless something moved.
    Vector3 position() const {
        if (worldStale_) UpdateWorldPose();
        return worldPosition_;
    }
    void SetPosition(Vector3 worldPosition);
    Quaternion rotation() const {
        if (worldStale_) UpdateWorldPose();
        return worldRotation_;
    }
    void SetRotation(Quaternion worldRotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 local) const;
    // Local space to world space in one matrix, kept like the world pose: worked out once after
    // a change (from the parent's kept matrix), not on every call.
    Matrix4x4 localToWorldMatrix() const {
        if (matrixStale_) UpdateWorldMatrix();
        return worldMatrix_;
    }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    // Rotates by Euler angles about the object's own axes.
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }
    // Turns the object about a world axis through a world point: it moves round the point and
    // turns with it.
    void RotateAround(Vector3 point, Vector3 axis, float degrees) {
        const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
        SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
    }

    // Change counters, so a system can tell cheaply that nothing moved: version() counts this
    // transform's own changes (pose, scale, parent), hierarchyVersion() those of it and every
    // ancestor. Equal values mean an unchanged world pose. The hierarchy's counter moves when
    // the kept world pose or matrix is marked stale, so reading it costs no walk up the
    // parents; a read with both stale brings the pose up to date, so that the next change is
    // seen (read the matrix first where it is wanted too, and the pose is left alone).
    uint64_t version() const { return version_; }
    uint64_t hierarchyVersion() const {
        if (WorldStale()) UpdateWorldPose();
        return worldVersion_;
    }
    void LookAt(Vector3 worldTarget, Vector3 up = Vector3::up());

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: a root of its scene). With worldPositionStays
    // the world pose is kept, otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const;
    Transform* GetChild(int index) const;
    // Direct child by name; a path "a/b" walks down.
    Transform* Find(const std::string& name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;

    // Raised with the moved transform after SetParent changed its parent (physics re-seats a
    // collider that moved under another body).
    static inline Signal<Transform*> ParentChanged;

private:
    friend class GameObject;
    void Changed() {
        ++version_;
        if (!WorldStale()) MarkWorldStale();
    }
    // The pose and the matrix are each kept apart (a read of one leaves the other stale). A
    // transform whose two are stale has descendants whose two are stale too (a fresh one's
    // ancestors are fresh), so marking stops at the first child that already is.
    bool WorldStale() const { return worldStale_ && matrixStale_; }
    void MarkWorldStale() const;
    void UpdateWorldPose() const;
    void UpdateWorldMatrix() const;

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    uint64_t version_ = 0;
    mutable bool worldStale_ = true;
    mutable bool matrixStale_ = true;
    mutable uint64_t worldVersion_ = 0;  // how often the kept world pose was marked stale
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Matrix4x4 worldMatrix_;
};

}  // namespace engine
