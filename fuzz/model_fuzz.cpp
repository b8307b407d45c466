// The model reader over binary glTF files (the shipped models, or an artist's replacements).
#include <span>

#include "FuzzSupport.h"
#include "platform/model/GlbReader.h"

namespace {

// Small limits, so the fuzzer explores the checks rather than large allocations.
constexpr model::ModelLimits kLimits{.fileBytes = 1 << 20, .vertices = 4096, .indices = 12288, .textureSide = 64,
                                     .nodes = 64, .materials = 16};

// What a model that was read promises its users: meshes of whole triangles that name their own
// vertices, normals and texture coordinates for every vertex, parents before children, materials
// for every sub-mesh, all within the limits.
void CheckPromises(const model::Model& m) {
    fuzz::Check(m.vertexCount() <= kLimits.vertices && m.indexCount() <= kLimits.indices);
    fuzz::Check(!m.nodes.empty() && m.nodes.size() <= static_cast<size_t>(kLimits.nodes));
    for (size_t i = 0; i < m.nodes.size(); ++i) {
        fuzz::Check(m.nodes[i].parent < static_cast<int>(i));
        fuzz::Check(m.nodes[i].mesh < static_cast<int>(m.meshes.size()));
    }
    for (const model::Model::MeshEntry& e : m.meshes) {
        const render::Mesh& mesh = *e.mesh;
        fuzz::Check(mesh.triangles().size() % 3 == 0);
        for (int t : mesh.triangles()) fuzz::Check(t >= 0 && static_cast<size_t>(t) < mesh.vertices().size());
        fuzz::Check(mesh.normals().size() == mesh.vertices().size() && mesh.uv().size() == mesh.vertices().size());
        fuzz::Check(e.materials.size() == static_cast<size_t>(mesh.subMeshCount()));
        for (int material : e.materials) fuzz::Check(material >= 0 && static_cast<size_t>(material) < m.materials.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const model::GlbReader::Result read = model::GlbReader::Read(std::span<const uint8_t>(data, size), "fuzz.glb", kLimits);
    if (read.ok())
        CheckPromises(*read.model);
    else
        fuzz::Check(read.error.rfind("fuzz.glb", 0) == 0);
    return 0;
}
