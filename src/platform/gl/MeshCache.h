#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/gl/VertexArray.h"
#include "platform/render/Mesh.h"

namespace gl {

// GPU copies of the meshes drawn: position, normal, texture coordinates and colour (white for a
// mesh without colours) per vertex, the
// triangles indexed, and where each sub-mesh's indices lie. A mesh with its own normals and
// texture coordinates goes up as it is; one without gets flat faces (each triangle its own
// vertices with the face's normal) and its texture projected along its thinnest side. Uploaded
// again when the mesh's version moves on, dropped once the mesh is gone.
class MeshCache {
public:
    struct Gpu {
        std::unique_ptr<VertexArray> vertices;
        std::vector<render::Mesh::Range> subMeshes;
        bool colored = false;  // its vertices carry colours of their own
    };
    const Gpu& Get(const std::shared_ptr<render::Mesh>& mesh);
    void Prune();

    // The interleaved vertices and indices a mesh goes up as (for tests of the layout).
    static void Layout(const render::Mesh& mesh, std::vector<float>& vertices, std::vector<uint32_t>& indices);

private:
    struct Entry {
        std::weak_ptr<render::Mesh> source;
        unsigned long long version = ~0ull;
        Gpu gpu;
    };
    std::map<const render::Mesh*, Entry> entries_;
    std::vector<float> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace gl
