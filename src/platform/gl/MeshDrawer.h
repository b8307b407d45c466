#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/gl/GlProgram.h"
#include "platform/gl/Mat4.h"
#include "platform/gl/ReflectionTargets.h"
#include "platform/gl/ShadowDrawer.h"
#include "platform/gl/TextureCache.h"
#include "platform/gl/VertexArray.h"

namespace engine {
class Camera;
}
namespace render {
class Material;
class Mesh;
class Renderer;
}  // namespace render

namespace gl {

// Draws what the cameras see: every enabled mesh renderer's mesh in its material's colour (and
// main texture, projected, since meshes carry no texture coordinates), lit
// by one directional light from above and behind the viewer plus an ambient term (both sides of
// a face light alike, since content meshes do not agree on their winding). Materials whose colour
// has alpha below 1 are transparent: drawn after the opaque ones, farthest first, blended, only
// their nearest surface (a depth pass of their own first). Blob shadows go down between the two.
// Cameras draw in order of depth, each clearing depth only. A mirror's reflection camera (drawn
// by the render step) first draws into its render texture, which the mirror's surface shows in
// screen space.
class MeshDrawer {
public:
    MeshDrawer();
    ~MeshDrawer();
    MeshDrawer(const MeshDrawer&) = delete;
    MeshDrawer& operator=(const MeshDrawer&) = delete;

    // What draws in a camera after its meshes (world-space canvases), given its view-projection
    // and culling mask.
    using AfterCamera = std::function<void(const Mat4& viewProjection, uint32_t cullingMask)>;
    // Returns the draw calls made for meshes.
    int DrawCameras(int width, int height, const AfterCamera& afterCamera = {});

private:
    struct Upload {
        std::weak_ptr<render::Mesh> source;
        std::unique_ptr<VertexArray> vertices;
        unsigned long long version = ~0ull;
    };
    const Upload& Uploaded(const std::shared_ptr<render::Mesh>& mesh);
    struct View;
    // Reflection cameras the render step drew this frame, each into its render texture first.
    void DrawReflections(int width, int height);
    void UseState();
    int DrawView(const View& view);
    bool Drawn(const render::Renderer& r, const View& view) const;
    int DrawRenderer(const render::Renderer& r);
    void BindTexture(const render::Material* material);
    // A mirror's surface: its reflection texture, mapped in screen space.
    bool BindReflection(const render::Material* material);
    void Prune();

    GlProgram program_;
    int uModel_, uViewProjection_, uColor_, uTextured_, uUvTransform_, uScreenSpace_, uViewport_;
    TextureCache textures_;
    ReflectionTargets reflections_;
    ShadowDrawer shadows_;
    std::map<const render::Mesh*, Upload> meshes_;
    unsigned frame_ = 0;
};

}  // namespace gl
