/*
 * Turns a model's node tree into collision boxes, extents and batched meshes. Nodes are placed
 * relative to their parents, so the work rests on climbing from a node to its root and composing
 * on the left; NodeToModel does this for the mesh walks and for the centres of the solids. Nothing
 * is cached, so each call climbs the tree again.
 */
#include "scenes/shared/ModelParts.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/model/Model.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/StaticBatch.h"

namespace scenes {

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

// Searching backwards from position 0 can only match at the start, so "ColliderTrunk" counts and
// "TreeCollider" does not. A node that carries a mesh is not solid, whatever its name.
bool IsSolid(const model::Model::Node& n) { return n.mesh < 0 && n.name.rfind(ModelParts::kSolidPrefix, 0) == 0; }

// Combines the rotations alone, parent on the left, so scaled parents cannot distort the result.
Quaternion RotationOf(const model::Model& m, int node) {
    Quaternion q = Quaternion::identity();
    for (int i = node; i >= 0; i = m.nodes[static_cast<size_t>(i)].parent)
        q = m.nodes[static_cast<size_t>(i)].rotation * q;
    return q;
}

}  // namespace

// Each step puts the parent's matrix in front, so a point passes through the node's own placement
// first and the root's last. A node at x = 2 under an unrotated root at x = 10 scaled by 3 has its
// origin at 10 + 3 * 2 = 16. An index outside the nodes, such as -1, gives identity.
Matrix4x4 ModelParts::NodeToModel(const model::Model& m, int node) {
    Matrix4x4 placed = Matrix4x4::identity();
    for (int i = node; i >= 0 && i < static_cast<int>(m.nodes.size()); i = m.nodes[static_cast<size_t>(i)].parent) {
        const model::Model::Node& n = m.nodes[static_cast<size_t>(i)];
        placed = Matrix4x4::TRS(n.position, n.rotation, n.scale) * placed;
    }
    return placed;
}

std::vector<ModelParts::Solid> ModelParts::Solids(const model::Model& m) {
    std::vector<Solid> out;
    for (size_t i = 0; i < m.nodes.size(); ++i) {
        const model::Model::Node& n = m.nodes[i];
        if (!IsSolid(n)) continue;
        const int parent = n.parent;
        // A node's position is stated in its parent's space, so the parent's matrix carries it
        // over; a root's position is already in model space.
        const Vector3 centre = parent >= 0 ? NodeToModel(m, parent).MultiplyPoint3x4(n.position) : n.position;
        out.push_back({centre, n.scale, RotationOf(m, static_cast<int>(i))});
    }
    return out;
}

float ModelParts::Footprint(const model::Model& m) {
    float radius = 0.0f;
    for (size_t i = 0; i < m.nodes.size(); ++i) {
        const model::Model::Node& n = m.nodes[i];
        if (n.mesh < 0) continue;
        const Matrix4x4 placed = NodeToModel(m, static_cast<int>(i));
        for (const Vector3& v : m.meshes[static_cast<size_t>(n.mesh)].mesh->vertices()) {
            const Vector3 p = placed.MultiplyPoint3x4(v);
            // Height is ignored: a vertex at (3, 7, 4) reaches 5 from the vertical axis. Without
            // vertices the radius stays 0.
            radius = std::max(radius, std::hypot(p.x, p.z));
        }
    }
    return radius;
}

render::Bounds ModelParts::Box(const model::Model& m) {
    render::Bounds box;
    bool any = false;
    for (size_t i = 0; i < m.nodes.size(); ++i) {
        const model::Model::Node& n = m.nodes[i];
        if (n.mesh < 0) continue;
        const Matrix4x4 placed = NodeToModel(m, static_cast<int>(i));
        for (const Vector3& v : m.meshes[static_cast<size_t>(n.mesh)].mesh->vertices()) {
            const Vector3 p = placed.MultiplyPoint3x4(v);
            // The first vertex starts the box at zero size, so the box's default centre does not
            // get drawn into the result.
            if (!any) box = render::Bounds(p, Vector3::zero());
            box.Encapsulate(p);
            any = true;
        }
    }
    return box;
}

void ModelParts::Batch(render::StaticBatch& batch, const model::Model& m, const Matrix4x4& place) {
    for (size_t i = 0; i < m.nodes.size(); ++i) {
        const model::Model::Node& n = m.nodes[i];
        if (n.mesh < 0) continue;
        const model::Model::MeshEntry& entry = m.meshes[static_cast<size_t>(n.mesh)];
        std::vector<std::shared_ptr<render::Material>> materials;
        for (int k : entry.materials) materials.push_back(m.materials[static_cast<size_t>(k)]);
        batch.Add(*entry.mesh, materials, place * NodeToModel(m, static_cast<int>(i)));
    }
}

void ModelParts::AddSolids(engine::Transform* parent, const std::string& name, const model::Model& m, Vector3 position,
                           Quaternion rotation, Vector3 scale) {
    for (const Solid& s : Solids(m)) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        // The centre is scaled, then turned, then moved: with scale 2, no rotation and position
        // (10, 0, 0), a centre at (1, 0, 0) ends at (12, 0, 0).
        go->transform()->SetPositionAndRotation(position + rotation * Vector3::Scale(s.centre, scale),
                                                rotation * s.rotation);
        go->AddComponent<physics::BoxCollider>()->SetSize(Vector3::Scale(s.size, scale));
    }
}

}  // namespace scenes
