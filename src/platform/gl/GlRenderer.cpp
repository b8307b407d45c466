/*
 * Draws a frame in two steps, the cameras' meshes with the world canvases slotted in after a
 * camera's pass, then the screen interface over them, and gathers both drawers' counts in last_.
 * Prepare feeds the same drawers ahead of that frame in time slices, and Capture reads the result
 * back. Drawing, uploading and reading back need the GL context current.
 */
#include "platform/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/app/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Image.h"

namespace gl {

// ui_ is built from font_, so font_ must stay declared before it: members are initialised in
// declaration order.
GlRenderer::GlRenderer(const std::array<std::string, FontAtlas::kFaces>& fontFiles) : font_(fontFiles), ui_(font_) {}

std::array<std::string, FontAtlas::kFaces> GlRenderer::DefaultFontFiles() {
    const std::filesystem::path dir = app::Assets::Path("fonts");
    return {(dir / "DejaVuSans.ttf").string(), (dir / "DejaVuSans-Bold.ttf").string(),
            (dir / "DejaVuSans-Oblique.ttf").string(), (dir / "DejaVuSans-BoldOblique.ttf").string()};
}

GlRenderer::FrameStats GlRenderer::Render(int width, int height) {
    int worldUiCalls = 0;
    const std::vector<ui::Canvas*> world = ui::CanvasWalk::WorldCanvases();
    MeshDrawer::AfterCamera afterCamera;
    if (!world.empty())
        afterCamera = [&](const Mat4& viewProjection, uint32_t cullingMask) {
            // Adds up rather than assigns, since several cameras may call this; the total is
            // complete once DrawCameras returns.
            worldUiCalls += ui_.DrawWorld(world, viewProjection, cullingMask);
        };
    last_.meshDrawCalls = meshes_.DrawCameras(width, height, afterCamera);
    last_.shadowMapCalls = meshes_.shadowMapCalls();
    last_.meshCorners = meshes_.corners();
    last_.uiDrawCalls = worldUiCalls + ui_.Draw(width, height);
    return last_;
}

bool GlRenderer::Prepare(engine::Scene& scene, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Walked from the top each time: what is on the card already costs a look-up.
    bool outOfTime = false, left = false;
    for (engine::GameObject* root : scene.GetRootGameObjects())
        root->ForEachInHierarchy(
            [&](engine::GameObject* go) {
                // Returning ends just this object's visit. One object passed over is enough to
                // make the result false.
                if (outOfTime) {
                    left = true;
                    return;
                }
                for (const auto& c : go->components()) {
                    if (const auto* renderer = dynamic_cast<const render::Renderer*>(c.get());
                        renderer && renderer->enabled())
                        meshes_.Prepare(*renderer);
                    else if (const auto* image = dynamic_cast<const ui::Image*>(c.get()); image && image->enabled())
                        ui_.Prepare(*image);
                }
                // Checked after the object's work, so even a call with zero seconds gets one
                // object done, and a call may overrun by that object's uploads.
                outOfTime = std::chrono::steady_clock::now() >= until;
            },
            false);
    return !left;
}

std::shared_ptr<render::Texture2D> GlRenderer::Capture(int width, int height) const {
    auto picture = std::make_shared<render::Texture2D>(width, height);
    std::vector<render::Color32> pixels(static_cast<size_t>(width) * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Blending can leave a partial alpha in the framebuffer; the picture has to be opaque.
    for (auto& p : pixels) p.a = 255;
    picture->SetPixels32(pixels);
    return picture;
}

}  // namespace gl
