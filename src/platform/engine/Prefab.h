#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace engine {

class GameObject;
class Transform;

// An object template: a named recipe that builds a fresh object tree. Instantiate builds it,
// places it, and only then runs its components' Awake/OnEnable, so the recipe can set every
// field first.
class Prefab {
public:
    using Builder = std::function<GameObject*(Transform* parent)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder);

    explicit operator bool() const { return static_cast<bool>(impl_); }
    const std::string& name() const;

    GameObject* Instantiate(Transform* parent = nullptr) const;
    GameObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;

private:
    GameObject* Build(Transform* parent, const Vector3* position, const Quaternion* rotation) const;
    struct Impl {
        std::string name;
        Builder builder;
    };
    std::shared_ptr<const Impl> impl_;
};

}  // namespace engine
