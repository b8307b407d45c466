#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/gl/CameraView.h"
#include "platform/gl/LitProgram.h"
#include "platform/gl/Mat4.h"
#include "platform/gl/MeshCache.h"
#include "platform/gl/ReflectionTargets.h"
#include "platform/gl/SceneTarget.h"
#include "platform/gl/ShadowDrawer.h"
#include "platform/gl/ShadowMap.h"
#include "platform/gl/SkyDrawer.h"
#include "platform/gl/TextureCache.h"

namespace engine {
class Camera;
}
namespace render {
class Material;
class Renderer;
}  // namespace render

namespace gl {

// Draws what the cameras see: every enabled mesh renderer inside a camera's view, each sub-mesh
// with its material (colour, main texture, metallic, smoothness, glow), lit per pixel by the
// scene's sun and sky (LitProgram). With the quality level's shadow map the sun's shadows fall
// from every renderer that casts them; without it blob shadows go down under the cars. Materials
// whose colour has alpha below 1 are transparent: drawn after the opaque ones and the sky,
// farthest first, blended, only their nearest surface (a depth pass of their own first). Cameras
// draw in order of depth, each clearing depth only, into the window or its multisampled stand-in
// (anti-aliasing). A mirror's reflection camera (drawn by the render step) first draws into its
// render texture, which the mirror's surface shows in screen space.
class MeshDrawer {
public:
    MeshDrawer();
    ~MeshDrawer();
    MeshDrawer(const MeshDrawer&) = delete;
    MeshDrawer& operator=(const MeshDrawer&) = delete;

    // What draws in a camera after its meshes (world-space canvases), given its view-projection
    // and culling mask.
    using AfterCamera = std::function<void(const Mat4& viewProjection, uint32_t cullingMask)>;
    // Returns the draw calls made for meshes (the shadow map's included). Leaves the window bound
    // with the cameras' picture in it.
    int DrawCameras(int width, int height, const AfterCamera& afterCamera = {});
    // Of those, the calls that drew the sun's shadow map in the last frame.
    int shadowMapCalls() const { return shadowMapCalls_; }
    // The triangle corners the cameras' views sent in the last frame (the shadow map's not counted).
    long corners() const { return vertices_; }
    // Puts a renderer's mesh and its materials' textures on the graphics card ahead of its first
    // draw (a scene being loaded).
    void Prepare(const render::Renderer& r);

private:
    struct View {
        CameraView matrices;
        engine::Vector3 eye;  // where distances to transparent things are measured from
        uint32_t cullingMask = 0xFFFFFFFFu;
        bool reflection = false;  // no mirror surface is drawn inside a reflection
        float width = 0.0f, height = 0.0f;
        bool sky = true;
    };
    enum class Pass { Opaque, Transparent };
    // The sun, the sky and (at a quality with shadow maps) the sun's shadow map, once per frame.
    void PrepareLight(const engine::Camera* eye);
    // Reflection cameras the render step drew this frame, each into its render texture first.
    void DrawReflections();
    void UseState();
    int DrawView(const View& view);
    bool Drawn(const render::Renderer& r, const View& view) const;
    int DrawRenderer(const render::Renderer& r, Pass pass);
    void BindSurface(const render::Material* material, bool receivesShadows, bool colored);
    // A mirror's surface: its reflection texture, mapped in screen space.
    bool BindReflection(const render::Material* material);
    void Prune();

    LitProgram lit_;
    SkyDrawer sky_;
    ShadowMap shadowMap_;
    ShadowDrawer blobs_;
    MeshCache meshes_;
    TextureCache textures_{true};
    ReflectionTargets reflections_;
    SceneTarget target_;
    bool shadowMapped_ = false;
    int shadowMapCalls_ = 0;
    long vertices_ = 0;
    std::vector<const render::Renderer*> casters_;
    struct Near {
        const render::Renderer* renderer;
        float distance;
    };
    std::vector<Near> opaque_;
    struct Far {
        const render::Renderer* renderer;
        float distance;
    };
    std::vector<Far> transparent_;
    unsigned frame_ = 0;
};

}  // namespace gl
