/*
 * Builds scene objects from a model's nodes in a single pass, relying on parents being listed
 * before their children. Create makes and places the objects, and Show adds the drawing components
 * to those with a mesh.
 */
#include "platform/model/ModelInstance.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace model {

namespace {

void Show(engine::GameObject* go, const Model& model, int mesh) {
    const Model::MeshEntry& entry = model.meshes[static_cast<size_t>(mesh)];
    go->AddComponent<render::MeshFilter>()->sharedMesh = entry.mesh;
    std::vector<std::shared_ptr<render::Material>> materials;
    // The entry's indices become material pointers in the same order, so each sub-mesh keeps its
    // own material.
    for (int m : entry.materials) materials.push_back(model.materials[static_cast<size_t>(m)]);
    go->AddComponent<render::MeshRenderer>()->SetSharedMaterials(std::move(materials));
}

}  // namespace

engine::GameObject* ModelInstance::Create(const Model& model, const std::string& name, engine::Transform* parent) {
    int roots = 0;
    for (const Model::Node& n : model.nodes) roots += n.parent < 0 ? 1 : 0;
    // With two roots, or none, a new object called `name` is made to hold the rest; with exactly
    // one, `name` goes unused.
    engine::GameObject* top = roots == 1 ? nullptr : engine::GameObject::Create(name, parent);
    std::vector<engine::GameObject*> made;
    made.reserve(model.nodes.size());
    for (const Model::Node& n : model.nodes) {
        engine::Transform* under = n.parent >= 0 ? made[static_cast<size_t>(n.parent)]->transform()
                                   : top         ? top->transform()
                                                 : parent;
        engine::GameObject* go = engine::GameObject::Create(n.name, under);
        go->transform()->SetLocalPosition(n.position);
        go->transform()->SetLocalRotation(n.rotation);
        go->transform()->SetLocalScale(n.scale);
        if (n.mesh >= 0) Show(go, model, n.mesh);
        // One object is added per node, so an object's place here equals its node's index, which
        // the parent lookup above depends on.
        made.push_back(go);
    }
    return top ? top : made.front();
}

}  // namespace model
