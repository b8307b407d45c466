/*
 * Copies the root list into a vector of non-owning pointers, so a caller's list keeps its shape
 * when roots_ changes.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

// Defined here, where GameObject is a complete type, because destroying roots_ deletes the objects
// in it.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

}  // namespace engine
