#pragma once
#include <cstdint>

#include "platform/engine/EngineSystem.h"

namespace render {

// The rendering phase without a GPU: works out which renderers an enabled camera sees (what a
// front end would draw, and what isVisible reports) and counts the frames rendered. Add one
// to the engine to get visibility; without it every renderer reads as not visible.
class RenderSystem : public engine::EngineSystem {
public:
    void Render() override;

    // Frames in which at least one enabled camera rendered.
    uint64_t framesRendered() const { return framesRendered_; }
    // Renderers seen in the last rendering phase.
    int visibleRenderers() const { return visibleRenderers_; }

private:
    uint64_t framesRendered_ = 0;
    int visibleRenderers_ = 0;
};

}  // namespace render
