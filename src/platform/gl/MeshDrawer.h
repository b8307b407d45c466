#pragma once
#include <map>
#include <memory>

#include "platform/gl/GlProgram.h"
#include "platform/gl/TextureCache.h"

namespace engine {
class Camera;
}
namespace render {
class Material;
class Mesh;
}  // namespace render

namespace gl {

// Draws what the cameras see: every enabled mesh renderer's mesh in its material's colour (and
// main texture, projected, since meshes carry no texture coordinates), lit
// by one directional light from above and behind the viewer plus an ambient term (both sides of
// a face light alike, since content meshes do not agree on their winding). Cameras draw in
// order of depth, each clearing depth only.
class MeshDrawer {
public:
    MeshDrawer();
    ~MeshDrawer();
    MeshDrawer(const MeshDrawer&) = delete;
    MeshDrawer& operator=(const MeshDrawer&) = delete;

    // Returns the draw calls made.
    int DrawCameras(int width, int height);

private:
    struct Upload {
        std::weak_ptr<render::Mesh> source;
        unsigned vao = 0, vbo = 0;
        int vertexCount = 0;
        unsigned long long version = ~0ull;
    };
    const Upload& Uploaded(const std::shared_ptr<render::Mesh>& mesh);
    int DrawCamera(const engine::Camera& camera, float aspect);
    void BindTexture(const render::Material* material);
    void Prune();

    GlProgram program_;
    int uModel_, uViewProjection_, uColor_, uTextured_, uUvTransform_;
    TextureCache textures_;
    std::map<const render::Mesh*, Upload> meshes_;
    unsigned frame_ = 0;
};

}  // namespace gl
