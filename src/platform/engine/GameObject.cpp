/*
 * Builds, switches on and off, searches and tears down the nodes of the scene tree. Each node is
 * held by one unique_ptr, in its parent's child list or in its scene's root list. Whether a node
 * counts as active is cached as its own switch combined with its parent's state, and attaching a
 * component or flipping that state hands the affected components to the engine to be woken or
 * disabled. Those calls may run game code that changes the tree, so activation and teardown first
 * gather weak references, then act on what is still there.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScratchList.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

// Runs no OnDisable or OnDestroy itself; DestroyNow does that before it frees the object.
GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it hangs on.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    if (parent) {
        go->transform_.parent_ = parent;
        // A child made under an inactive parent starts inactive, so components attached to it are
        // not woken until the branch is switched on.
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
        parent->gameObject()->children_.push_back(std::move(owned));
    } else {
        Scene& scene = Engine::Current().activeScene();
        go->scene_ = &scene;
        scene.roots_.push_back(std::move(owned));
    }
    return go;
}

Scene* GameObject::scene() const {
    const GameObject* go = this;
    while (go->transform_.parent_) go = go->transform_.parent_->gameObject();
    return go->scene_;
}

void GameObject::ForEachInHierarchy(const std::function<void(GameObject*)>& visit, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    visit(this);
    // Index loop: the visitor may add children.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInHierarchy(visit, includeInactive);
}

// The owner, the callback bits and the list entry are all in place before the engine is told, so
// an Awake that runs at once can already find its own component through GetComponent.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component, uint32_t callbacks) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->callbacks_ = callbacks;
    componentCallbacks_ |= NeededCallbacks(callbacks);
    ++componentsVersion_;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        Engine& e = Engine::Current();
        if (e.InAwakeBatch())
            e.QueueAwake(c);
        else
            e.AwakeAndEnable(c);
    }
    return c;
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& p) { return p.get() == component; });
    if (it == components_.end()) return;
    components_.erase(it);
    ++componentsVersion_;
    // The mask is rebuilt because a bit may be shared: with two components needing Update,
    // removing one must leave the bit set.
    componentCallbacks_ = 0;
    for (const auto& c : components_) componentCallbacks_ |= NeededCallbacks(c->callbacks_);
}

// Example: Update is 1 and OnWillRenderObject is 8, so a component with both adds both bits, but
// one that also carries kForThePictureOnly loses the 8.
uint32_t GameObject::NeededCallbacks(uint32_t callbacks) {
    return callbacks & kForThePictureOnly ? callbacks & ~kOnWillRenderObject : callbacks;
}

// Under an inactive parent only activeSelf_ changes: the refresh finds no flip, so no callbacks
// run.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroying()) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    // Collect the objects whose state flips, parents first, then run their callbacks; the
    // callbacks may change the hierarchy, so the walk is done before any of them runs.
    ScratchList<GameObject*> changed;
    auto walk = [&changed](auto& self, GameObject* go, bool parentActive) -> void {
        bool now = parentActive && go->activeSelf_;
        // A node whose state stays the same shields its whole branch. With A active and its child
        // B switched off, turning A off flips A and stops at B, leaving B's children alone.
        if (now == go->activeInHierarchy_) return;
        go->activeInHierarchy_ = now;
        changed.list.push_back(go);
        for (auto& child : go->children_) self(self, child.get(), now);
    };
    Transform* p = transform_.parent_;
    walk(walk, this, p ? p->gameObject()->activeInHierarchy_ : true);
    // Flips within one walk all go the same way, so the first entry's state speaks for the whole
    // list.
    if (!changed.list.empty()) ApplyActivation(changed.list, changed.list.front()->activeInHierarchy_);
}

void GameObject::ApplyActivation(const std::vector<GameObject*>& subtree, bool active) {
    Engine& e = Engine::Current();
    ScratchList<Ref<Component>> components;
    for (GameObject* go : subtree)
        for (auto& c : go->components_) components.list.emplace_back(c.get());
    for (auto& ref : components.list) {
        Component* c = ref.get();
        if (!c || c->IsDestroying()) continue;
        if (active) {
            // The state is tested again because an earlier callback may have reversed it. If the
            // first component's Awake switches the object off, the remaining ones are skipped
            // here.
            if (c->gameObject()->activeInHierarchy_) {
                if (e.InAwakeBatch())
                    e.QueueAwake(c);
                else
                    e.AwakeAndEnable(c);
            }
        } else if (!c->gameObject()->activeInHierarchy_) {
            e.Disable(c);
            // Stopping comes after Disable, so a routine started while the component is being
            // disabled ends too.
            e.Routines().StopAll(c);
        }
    }
}

void GameObject::DestroyNow() {
    Engine& e = Engine::Current();
    ScratchList<Ref<GameObject>> scratch;
    std::vector<Ref<GameObject>>& subtree = scratch.list;
    ForEachInHierarchy([&subtree](GameObject* go) { subtree.emplace_back(go); }, true);
    for (auto& ref : subtree) {
        // The entire subtree is marked before any callback runs, so during OnDisable and OnDestroy
        // GetComponent passes over these components and SetActive does nothing.
        ref->MarkDestroying();
        for (auto& c : ref->components_) c->MarkDestroying();
    }
    // OnDisable everywhere first, then OnDestroy, as the engine promises.
    for (auto& ref : subtree) {
        if (!ref) continue;
        // Indexing, with the size read afresh each turn, survives a callback that adds a component
        // and makes the vector reallocate.
        for (size_t i = 0; i < ref->components_.size(); ++i) e.Disable(ref->components_[i].get());
    }
    for (auto& ref : subtree) {
        if (!ref) continue;
        for (size_t i = 0; i < ref->components_.size(); ++i) {
            Component* c = ref->components_[i].get();
            e.Forget(c);
            // A component that was never awoken, such as one on an object that was never active,
            // gets no OnDestroy.
            if (c->awoken_) c->OnDestroy();
            e.Forget(c);  // OnDestroy may have scheduled something
        }
    }
    for (auto& ref : subtree) {
        if (!ref) continue;
        for (auto& c : ref->components_) c->ReleaseAnchor();
    }
    for (auto& ref : subtree)
        if (ref) ref->ReleaseAnchor();

    // Freeing the root of the subtree frees the rest.
    std::vector<std::unique_ptr<GameObject>>* container = nullptr;
    if (transform_.parent_)
        container = &transform_.parent_->gameObject()->children_;
    else if (scene_)
        container = &scene_->roots_;
    if (!container) return;
    auto it = std::find_if(container->begin(), container->end(), [&](const auto& p) { return p.get() == this; });
    if (it == container->end()) return;
    // Ownership moves to a local so the list is already consistent when the destructors run. This
    // object is freed as the function returns, so nothing after this may use its members.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    container->erase(it);
}

GameObject* GameObject::Find(const std::string& name) {
    GameObject* found = nullptr;
    bool isPath = name.find('/') != std::string::npos;
    Engine::Current().ForEachGameObject(
        [&](GameObject* go) {
            if (found) return;
            if (!isPath) {
                if (go->name_ == name) found = go;
                return;
            }
            // Paths are matched from roots only. "/Canvas/Panel/Title" loses its leading slash,
            // the root must be named "Canvas", and "Panel/Title" is looked up below it.
            if (go->transform_.parent_) return;
            std::string_view path = name;
            if (path.front() == '/') path.remove_prefix(1);
            size_t slash = path.find('/');
            if (go->name_ != path.substr(0, slash)) return;
            if (slash == std::string_view::npos) {
                found = go;
                return;
            }
            Transform* t = go->transform_.Find(std::string(path.substr(slash + 1)));
            // The walk visits active objects only, but this lookup goes through the transform, so
            // the target's state is checked here. An inactive match leaves the search open for a
            // later root of the same name.
            if (t && t->gameObject()->activeInHierarchy_) found = t->gameObject();
        },
        false);
    return found;
}

// With several matches the first in hierarchy order wins, the active scene coming before the
// persistent one; null when there is none.
GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    Engine::Current().ForEachGameObject(
        [&](GameObject* go) {
            if (!found && go->tag_ == tag) found = go;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    Engine::Current().ForEachGameObject(
        [&](GameObject* go) {
            if (go->tag_ == tag) out.push_back(go);
        },
        false);
    return out;
}

}  // namespace engine
