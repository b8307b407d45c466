#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace model {

// A model as the engine holds it once read: a tree of named nodes, each placed in its parent's
// space and optionally showing a mesh whose sub-meshes take the model's materials. In the
// engine's axes (left-handed, +Y up, +Z forward); the file's own axes are the reader's and the
// writer's business. Artists replace a model by one with the same node names.
struct Model {
    struct Node {
        std::string name;
        int parent = -1;  // an earlier node, or -1 for a root
        engine::Vector3 position;
        engine::Quaternion rotation = engine::Quaternion::identity();
        engine::Vector3 scale = engine::Vector3::one();
        int mesh = -1;
    };
    struct MeshEntry {
        std::shared_ptr<render::Mesh> mesh;
        std::vector<int> materials;  // one per sub-mesh, into `materials`
    };

    std::vector<Node> nodes;  // parents before their children
    std::vector<MeshEntry> meshes;
    std::vector<std::shared_ptr<render::Material>> materials;

    // The first node of that name, or -1.
    int FindNode(std::string_view name) const;
    // The node's place in the model's own space (its parents' placements applied).
    engine::Vector3 NodePosition(int node) const;
    int vertexCount() const;
    int indexCount() const;
};

}  // namespace model
