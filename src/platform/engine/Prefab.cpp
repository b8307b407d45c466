/*
 * Builds object trees from a shared, immutable recipe. Both Instantiate overloads go through
 * Build, which runs the builder, marks the name as a clone and then applies the placement. Copies
 * of a Prefab share one Impl; a default-constructed one has none.
 */
#include "platform/engine/Prefab.h"

#include "platform/engine/AwakeBatch.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace engine {

Prefab::Prefab(std::string name, Builder builder)
    : impl_(std::make_shared<const Impl>(Impl{std::move(name), std::move(builder)})) {}

const std::string& Prefab::name() const {
    // Static, so the returned reference stays valid for an empty template too.
    static const std::string none;
    return impl_ ? impl_->name : none;
}

GameObject* Prefab::Instantiate(Transform* parent) const { return Build(parent, nullptr, nullptr); }

GameObject* Prefab::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
    return Build(parent, &position, &rotation);
}

GameObject* Prefab::Build(Transform* parent, const Vector3* position, const Quaternion* rotation) const {
    if (!impl_) {
        Debug::LogError("Instantiate called with an empty template");
        return nullptr;
    }
    AwakeBatch batch;  // the placement below happens before Awake, as with a template file
    GameObject* go = impl_->builder(parent);
    if (!go) return nullptr;
    go->SetName(go->name() + "(Clone)");
    // Null means no placement was given, so what the builder set stays.
    if (position) go->transform()->SetPosition(*position);
    if (rotation) go->transform()->SetRotation(*rotation);
    return go;
}

}  // namespace engine
