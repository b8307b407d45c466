#pragma once
#include "platform/engine/Color.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/Mat4.h"
#include "platform/gl/VertexArray.h"

namespace gl {

// The sky behind everything: a gradient from the horizon up to the zenith (and down to the
// ground's colour below the horizon), drawn after the opaque meshes over what is still at the
// far plane, so it costs only the pixels where it shows.
class SkyDrawer {
public:
    SkyDrawer();
    // The view's matrices give the direction of each pixel.
    void Draw(const Mat4& view, const Mat4& projection, engine::Color top, engine::Color horizon, engine::Color ground);

private:
    GlProgram program_;
    int uRight_, uUp_, uForward_, uTop_, uHorizon_, uGround_;
    VertexArray triangle_;
};

}  // namespace gl
