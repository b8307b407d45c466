#pragma once
#include <tiny_gltf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/model/GltfAccessors.h"
#include "platform/model/Model.h"
#include "platform/model/ModelLimits.h"
#include "platform/render/Texture2D.h"

namespace model {

// Turns a parsed glTF file into the engine's model: the default scene's node tree (in the
// engine's axes), each mesh's triangle primitives as the sub-meshes of one mesh, the materials'
// colour, metallic, roughness, glow and colour picture. Anything it cannot take (a cycle in the
// tree, points or lines, an index past its vertices, more than the limits allow) refuses the
// whole file with the reason.
class GltfImport {
public:
    GltfImport(const tinygltf::Model& gltf, std::vector<std::shared_ptr<render::Texture2D>> images,
               const ModelLimits& limits)
        : gltf_(gltf), accessors_(gltf), images_(std::move(images)), limits_(limits) {}

    std::optional<std::string> Run(Model& out);

private:
    struct Gathered;  // one mesh's primitives as they are read
    std::optional<std::string> Materials(Model& out);
    std::optional<std::string> Nodes(Model& out);
    std::optional<std::string> AddNode(int index, int parent, int depth, Model& out, std::vector<bool>& seen);
    std::optional<std::string> Place(const tinygltf::Node& node, Model::Node& out) const;
    std::optional<std::string> MeshOf(int index, Model& out, int& made);
    std::optional<std::string> AddPrimitive(const tinygltf::Primitive& p, Gathered& g);
    std::optional<std::string> AddVertices(const tinygltf::Primitive& p, Gathered& g, size_t& count);
    std::optional<std::string> AddTriangles(const tinygltf::Primitive& p, Gathered& g, size_t first, size_t count);
    int DefaultMaterial(Model& out);

    const tinygltf::Model& gltf_;
    GltfAccessors accessors_;
    std::vector<std::shared_ptr<render::Texture2D>> images_;
    const ModelLimits& limits_;
    std::map<int, int> meshes_;  // glTF mesh to the model's
    int defaultMaterial_ = -1;
    uint64_t vertices_ = 0, indices_ = 0;  // read so far, against the limits
};

}  // namespace model
