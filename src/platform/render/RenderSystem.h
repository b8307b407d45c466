#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Ref.h"

namespace render {

class Renderer;

// The rendering phase without a GPU. Every enabled camera draws, lowest depth first; a disabled
// camera draws when asked (Camera::Render). A camera draws the enabled renderers on the layers of
// its culling mask that lie in its view (its own matrices, so oblique projections count) and asks
// the components of each of their objects OnWillRenderObject, with Camera::current() set to it.
// A camera drawn from inside such a call (a reflection) works the same way, nested. What a front
// end would draw, and isVisible, come from here while a RenderObserver looks (the window does);
// unobserved, a camera looks only at the renderers whose objects must hear OnWillRenderObject
// for the game's sake, which hear it just the same (not those that only draw for the picture,
// engine::kForThePictureOnly). Without this system every renderer reads as not visible and the
// engine asks every object once per enabled camera.
class RenderSystem : public engine::EngineSystem {
public:
    struct CameraDraw {
        // A handle: a front end reads the list after the frame, when a camera may be gone.
        engine::Ref<engine::Camera> camera;
        int renderers;  // drawn by it
        int nesting;    // 0 for a camera of the frame, 1 for one drawn from inside it, ...
    };

    RenderSystem();
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The engine's render system, made on first use.
    static RenderSystem& Get();
    static RenderSystem* Find();

    void Render() override;
    bool AsksObjectsToRender() const override { return true; }

    // Frames in which at least one enabled camera rendered.
    uint64_t framesRendered() const { return framesRendered_; }
    // Renderers seen in the last rendering phase.
    int visibleRenderers() const { return visibleRenderers_; }
    // Every camera drawn in the last rendering phase, in the order drawn (observed ones only).
    const std::vector<CameraDraw>& draws() const { return draws_; }

private:
    void Draw(engine::Camera& camera);
    static void AskObject(Renderer& renderer, bool observed);
    const std::vector<Renderer*>& Watched();

    uint64_t framesRendered_ = 0;
    int visibleRenderers_ = 0;
    int nesting_ = 0;
    std::vector<engine::Camera*> cameras_;
    // One list of seen renderers per nesting level, kept between frames so a steady frame
    // allocates nothing.
    std::vector<std::vector<Renderer*>> seen_;
    std::vector<CameraDraw> draws_;
    using Versions = std::pair<uint64_t, uint64_t>;  // of the enabled renderers, of components
    Versions watchedAt_{~0ull, ~0ull};
    std::vector<Renderer*> watched_;
    bool lastWhole_ = false;  // some pass of this frame (or the last) was a whole one
};

}  // namespace render
