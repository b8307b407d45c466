/*
 * Holds a scene's identity and the root objects it owns, while friends edit the private list
 * directly: Transform::SetParent moves objects into and out of it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: owns its root objects, in order.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    size_t rootCount() const { return roots_.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    std::string name_;
    int buildIndex_;
    // Holds roots only, as a child is owned by its parent's object. Its order is the sibling
    // order.
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
