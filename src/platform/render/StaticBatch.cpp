#include "platform/render/StaticBatch.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace render {

using engine::Vector3;

void StaticBatch::Add(const Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials,
                      const engine::Matrix4x4& toWorld) {
    if (mesh.vertices().empty() || materials.empty()) return;
    const Vector3 centre = toWorld.MultiplyPoint3x4(mesh.bounds().center);
    const std::pair<int, int> key{static_cast<int>(std::floor(centre.x / cellSize_)),
                                  static_cast<int>(std::floor(centre.z / cellSize_))};
    Part& part = cells_[key];
    const int first = static_cast<int>(part.vertices.size());
    // Normals turn with the inverse transpose, so a scaled tree's leaves still face the light.
    const engine::Matrix4x4 forNormals = toWorld.inverse().transpose();
    const bool normals = mesh.normals().size() == mesh.vertices().size();
    const bool uv = mesh.uv().size() == mesh.vertices().size();
    for (size_t i = 0; i < mesh.vertices().size(); ++i) {
        part.vertices.push_back(toWorld.MultiplyPoint3x4(mesh.vertices()[i]));
        part.normals.push_back(normals ? forNormals.MultiplyVector(mesh.normals()[i]).normalized() : Vector3::up());
        part.uv.push_back(uv ? mesh.uv()[i] : engine::Vector2{0, 0});
    }
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::shared_ptr<Material>& material = materials[std::min(static_cast<size_t>(s), materials.size() - 1)];
        auto [list, added] = part.triangles.try_emplace(material.get());
        if (added) part.materials.push_back(material);
        for (int t : mesh.SubMeshTriangles(s)) list->second.push_back(first + t);
    }
}

int StaticBatch::Build(engine::Transform* parent, const std::string& name, bool castShadows) {
    int made = 0;
    for (auto& [key, part] : cells_) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name + " " + std::to_string(key.first) + "," + std::to_string(key.second);
        mesh->SetVertices(std::move(part.vertices));
        std::vector<std::vector<int>> subMeshes;
        for (const auto& material : part.materials) subMeshes.push_back(std::move(part.triangles[material.get()]));
        mesh->SetSubMeshes(subMeshes);
        mesh->SetNormals(std::move(part.normals));
        mesh->SetUV(std::move(part.uv));
        engine::GameObject* go = engine::GameObject::Create(mesh->name, parent);
        go->AddComponent<MeshFilter>()->sharedMesh = mesh;
        auto* renderer = go->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterials(part.materials);
        renderer->castShadows = castShadows;
        ++made;
    }
    cells_.clear();
    return made;
}

size_t StaticBatch::vertexCount() const {
    size_t n = 0;
    for (const auto& [key, part] : cells_) n += part.vertices.size();
    return n;
}

}  // namespace render
