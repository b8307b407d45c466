/*
 * Looks up nodes by name, works out where a node sits in the model, and totals the vertices and
 * indices of the meshes.
 */
#include "platform/model/Model.h"

namespace model {

int Model::FindNode(std::string_view name) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

engine::Vector3 Model::NodePosition(int node) const {
    engine::Vector3 p;
    // Climbs from the node to its root, at each step scaling, then turning, then shifting. A node
    // at x 1 under an unturned parent at x 10 with scale 2 ends at 2 + 10 = 12.
    for (int i = node; i >= 0 && i < static_cast<int>(nodes.size()); i = nodes[static_cast<size_t>(i)].parent) {
        const Node& n = nodes[static_cast<size_t>(i)];
        p = n.position + n.rotation * engine::Vector3::Scale(p, n.scale);
    }
    return p;
}

int Model::vertexCount() const {
    int count = 0;
    for (const MeshEntry& m : meshes) count += static_cast<int>(m.mesh->vertices().size());
    return count;
}

int Model::indexCount() const {
    int count = 0;
    for (const MeshEntry& m : meshes) count += static_cast<int>(m.mesh->triangles().size());
    return count;
}

}  // namespace model
