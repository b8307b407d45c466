#pragma once
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

// Searches the loaded scenes (the active one, then the persistent one) in hierarchy order.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    Engine::Current().ForEachGameObject(
        [&](GameObject* go) {
            if (!found) found = go->GetComponent<T>();
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    Engine::Current().ForEachGameObject(
        [&](GameObject* go) {
            auto found = go->GetComponents<T>();
            out.insert(out.end(), found.begin(), found.end());
        },
        includeInactive);
    return out;
}

}  // namespace engine
