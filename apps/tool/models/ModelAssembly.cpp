/*
 * Appends materials and nodes to one model and hands back the index of each, which callers use as
 * a builder's slot or a later node's parent. So a material is added before parts are drawn in its
 * slot, and a parent before its children.
 */
#include "ModelAssembly.h"

#include "platform/render/Shader.h"

int ModelAssembly::Material(const std::string& name, const Look& look) {
    auto m = std::make_shared<render::Material>(render::Shader::Find("Standard"));
    m->name = name;
    m->SetColor(look.color);
    m->SetFloat("_Metallic", look.metallic);
    m->SetFloat("_Glossiness", look.smoothness);
    m->SetColor("_EmissionColor", look.glow);
    if (look.picture) m->SetMainTexture(look.picture);
    model_.materials.push_back(std::move(m));
    return static_cast<int>(model_.materials.size()) - 1;
}

int ModelAssembly::Node(const std::string& name, int parent, const MeshBuilder* mesh, engine::Vector3 position,
                        engine::Quaternion rotation, engine::Vector3 scale) {
    model::Model::Node node{name, parent, position, rotation, scale, -1};
    if (mesh && !mesh->empty()) {
        std::vector<int> slots;
        auto built = mesh->Build(name, slots);
        // The size before the push is the index the new mesh gets.
        node.mesh = static_cast<int>(model_.meshes.size());
        model_.meshes.push_back({std::move(built), std::move(slots)});
    }
    model_.nodes.push_back(std::move(node));
    return static_cast<int>(model_.nodes.size()) - 1;
}
