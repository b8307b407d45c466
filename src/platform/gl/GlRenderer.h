#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/gl/FontAtlas.h"
#include "platform/gl/MeshDrawer.h"
#include "platform/gl/UiDrawer.h"
#include "platform/render/RenderObserver.h"

namespace engine {
class Scene;
}
namespace render {
class Texture2D;
}

namespace gl {

// Draws one frame of the running engine into the current OpenGL 3.3 core context: each camera's
// meshes and the world-space canvases it sees, then the screen-space interface on top. A front end makes the context
// current, calls Render after each engine frame and swaps.
class GlRenderer {
public:
    // The font files by face (regular, bold, italic, bold italic).
    explicit GlRenderer(const std::array<std::string, FontAtlas::kFaces>& fontFiles);

    struct FrameStats {
        int meshDrawCalls = 0;  // the sun's shadow map's included
        int shadowMapCalls = 0;
        long meshCorners = 0;  // triangle corners the views sent (three per triangle)
        int uiDrawCalls = 0;
        int drawCalls() const { return meshDrawCalls + uiDrawCalls; }
    };
    FrameStats Render(int width, int height);
    // What the first frame of a scene being loaded would upload (its shown meshes, their
    // textures, its images' pictures), done ahead for up to `seconds`; true once all of it is.
    bool Prepare(engine::Scene& scene, double seconds);
    const FrameStats& lastFrame() const { return last_; }

    // The picture drawn last, read back (row 0 at the bottom, as textures keep it).
    std::shared_ptr<render::Texture2D> Capture(int width, int height) const;

    // DejaVu Sans, shipped in the assets' fonts folder (its licence beside it).
    static std::array<std::string, FontAtlas::kFaces> DefaultFontFiles();

private:
    render::RenderObserver observer_;  // the window looks at every camera's pass
    FontAtlas font_;
    MeshDrawer meshes_;
    UiDrawer ui_;
    FrameStats last_;
};

}  // namespace gl
