/*
 * Merges the triangles of many meshes into one growing Part per ground square, then turns each
 * Part into a game object. Add picks the square, moves vertices and normals into world space and
 * files each sub-mesh's triangles under a material. Materials that Plain accepts are swapped for
 * the single Painted one, with their colour multiplied into the vertices. Build moves the gathered
 * lists into meshes and empties the batch, so vertexCount tells of what was added since the last
 * Build.
 */
#include "platform/render/StaticBatch.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"

namespace render {

using engine::Vector3;

bool StaticBatch::Plain(const Material& m) {
    // Vertex colours can carry a tint but no picture, glow, transparency or reflection, so one
    // such trait is enough to keep the material separate.
    const engine::Color glow = m.GetColor("_EmissionColor");
    return !m.mainTexture() && m.color().a >= 1.0f && glow.r <= 0.0f && glow.g <= 0.0f && glow.b <= 0.0f &&
           m.IsMatte() && !m.HasProperty("_ReflectionTex");
}

const std::shared_ptr<Material>& StaticBatch::Painted() {
    // Made on first need and then kept, also across Build calls, so plain sub-meshes of different
    // squares share one material.
    if (!painted_) {
        painted_ = std::make_shared<Material>(Shader::Find("Standard"));
        painted_->name = "Painted scenery";
        painted_->SetColor(engine::Color::white());
        painted_->SetFloat("_Metallic", 0.0f);
        painted_->SetFloat("_Glossiness", 0.2f);
    }
    return painted_;
}

void StaticBatch::Add(const Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials,
                      const engine::Matrix4x4& toWorld) {
    if (mesh.vertices().empty() || materials.empty()) return;
    const Vector3 centre = toWorld.MultiplyPoint3x4(mesh.bounds().center);
    // The whole mesh goes to the square under its bounds' centre, even if it reaches into the
    // next. Rounding is down, not towards zero: with squares of 50, x = -10 gives floor(-0.2) =
    // -1, where a bare cast would give 0 and make the squares around the origin double width.
    const std::pair<int, int> key{static_cast<int>(std::floor(centre.x / cellSize_)),
                                  static_cast<int>(std::floor(centre.z / cellSize_))};
    Part& part = cells_[key];
    // Normals turn with the inverse transpose, so a scaled tree's leaves still face the light.
    const engine::Matrix4x4 forNormals = toWorld.inverse().transpose();
    // An optional list counts only when it has one entry per vertex. Otherwise up, (0, 0) or white
    // stands in, so that the part's four vertex lists stay equally long.
    const bool normals = mesh.normals().size() == mesh.vertices().size();
    const bool uv = mesh.uv().size() == mesh.vertices().size();
    const bool colored = mesh.colors().size() == mesh.vertices().size();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::shared_ptr<Material>& own = materials[std::min(static_cast<size_t>(s), materials.size() - 1)];
        // A null material is not plain; it keeps a sub-mesh under the null key.
        const bool plain = own && Plain(*own);
        const std::shared_ptr<Material>& material = plain ? Painted() : own;
        const engine::Color tint = plain ? own->color() : engine::Color::white();
        // Triangles are keyed by the material's address. The shared pointer pushed into
        // part.materials keeps that material alive, so the address cannot pass to another one
        // while the part exists.
        auto [list, added] = part.triangles.try_emplace(material.get());
        if (added) part.materials.push_back(material);
        // Each sub-mesh its own copies of its vertices, which may take its colour.
        std::map<int, int> copied;
        for (int t : mesh.SubMeshTriangles(s)) {
            // Maps the mesh's index to the part's. With 100 vertices already in the part, the
            // first index met becomes 100, and a later triangle that uses it again finds 100
            // instead of copying the vertex twice.
            auto [at, fresh] = copied.try_emplace(t, static_cast<int>(part.vertices.size()));
            if (fresh) {
                const size_t i = static_cast<size_t>(t);
                part.vertices.push_back(toWorld.MultiplyPoint3x4(mesh.vertices()[i]));
                part.normals.push_back(normals ? forNormals.MultiplyVector(mesh.normals()[i]).normalized()
                                               : Vector3::up());
                part.uv.push_back(uv ? mesh.uv()[i] : engine::Vector2{0, 0});
                const engine::Color c = colored ? mesh.colors()[i] : engine::Color::white();
                part.colors.push_back({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
            }
            list->second.push_back(at->second);
        }
    }
}

int StaticBatch::Build(engine::Transform* parent, const std::string& name, float drawDistance) {
    int made = 0;
    for (auto& [key, part] : cells_) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name + " " + std::to_string(key.first) + "," + std::to_string(key.second);
        mesh->SetVertices(std::move(part.vertices));
        std::vector<std::vector<int>> subMeshes;
        // Sub-meshes are laid out in the order of part.materials, not of the pointer-sorted map,
        // so sub-mesh i matches material i in SetSharedMaterials below.
        for (const auto& material : part.materials) subMeshes.push_back(std::move(part.triangles[material.get()]));
        mesh->SetSubMeshes(subMeshes);
        mesh->SetNormals(std::move(part.normals));
        mesh->SetUV(std::move(part.uv));
        mesh->SetColors(std::move(part.colors));
        engine::GameObject* go = engine::GameObject::Create(mesh->name, parent);
        go->AddComponent<MeshFilter>()->sharedMesh = mesh;
        auto* renderer = go->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterials(part.materials);
        renderer->drawDistance = drawDistance;
        ++made;
    }
    // The parts' lists have been moved from, so they are dropped; a second Build makes nothing
    // until Add is called again.
    cells_.clear();
    return made;
}

size_t StaticBatch::vertexCount() const {
    size_t n = 0;
    for (const auto& [key, part] : cells_) n += part.vertices.size();
    return n;
}

}  // namespace render
