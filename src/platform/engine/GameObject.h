#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace engine {

class Component;
class Scene;

// A node of the scene: owns its transform, its components and its children.
class GameObject final : public Object {
public:
    // Creates an active object under `parent`, or as a root of the active scene.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // The scene that holds this object's root.
    Scene* scene() const;

    // Adds a component. On an active object its Awake (and OnEnable) run before this returns,
    // unless a scene or template is being built, in which case they run when the build ends.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same into `out` (cleared first), for callers that keep a list to reuse.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The per-frame callbacks (engine::Callback bits) that any of its components needs, so a
    // system can pass over objects with nothing to hear without looking at their components.
    // OnWillRenderObject counts only for components that need it whether or not anyone looks
    // (kForThePictureOnly).
    uint32_t componentCallbacks() const { return componentCallbacks_; }
    // Moves whenever any object gains or loses a component, so a system can keep what it found.
    static uint64_t componentsVersion() { return componentsVersion_; }

    // Active objects of all loaded scenes, in hierarchy order. A name with '/' is a path from a root.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Pre-order walk of this object and its descendants. Stops descending into inactive ones
    // unless includeInactive.
    void ForEachInHierarchy(const std::function<void(GameObject*)>& visit, bool includeInactive = true);

protected:
    void DestroyNow() override;

private:
    friend class Transform;
    friend class Component;
    friend class Engine;
    friend class Scene;

    explicit GameObject(std::string name);
    Component* AttachComponent(std::unique_ptr<Component> component, uint32_t callbacks);
    void RemoveComponent(Component* component);
    static uint32_t NeededCallbacks(uint32_t callbacks);
    void RefreshActiveInHierarchy();
    static void ApplyActivation(const std::vector<GameObject*>& subtree, bool active);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Scene* scene_ = nullptr;  // set on roots only
    uint32_t componentCallbacks_ = 0;
    static inline uint64_t componentsVersion_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine

#include "platform/engine/Component.h"
#include "platform/engine/ComponentCast.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component), Component::CallbacksOf<T>());
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->IsDestroying())
            if (auto* t = ComponentCast<T>::From(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->IsDestroying())
            if (auto* t = ComponentCast<T>::From(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go;
         go = go->transform_.parent() ? go->transform_.parent()->gameObject() : nullptr)
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    const_cast<GameObject*>(this)->ForEachInHierarchy(
        [&out](GameObject* go) {
            for (const auto& c : go->components_)
                if (!c->IsDestroying())
                    if (auto* t = ComponentCast<T>::From(c.get())) out.push_back(t);
        },
        includeInactive);
}

}  // namespace engine
