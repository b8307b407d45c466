#pragma once
#include <memory>
#include <string>

#include "platform/model/Model.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace model {

// Puts a model into the scene as objects: one per node, named and placed as the node is, those
// with a mesh drawn by a mesh filter and renderer. Meshes and materials are the model's own,
// shared by every instance (a renderer's material() gives an instance its own copy).
class ModelInstance {
public:
    // A model with one root becomes that root; one with several gets a root named `name` over them.
    static engine::GameObject* Create(const Model& model, const std::string& name, engine::Transform* parent = nullptr);
};

}  // namespace model
