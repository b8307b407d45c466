#pragma once
#include <vector>

#include "platform/engine/Color.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/Mat4.h"
#include "platform/gl/VertexArray.h"

namespace gl {

// The sky behind everything: a gradient from the horizon up to the zenith (and down to the
// ground's colour below the horizon), drawn after the opaque meshes over what is still at the
// far plane. Its colours are worked out on a grid over the view and blended between (a pixel
// of sky costs next to nothing), the grid dense enough that the blend follows the curve.
class SkyDrawer {
public:
    SkyDrawer();
    // The view's matrices give the direction of each point of the grid.
    void Draw(const Mat4& view, const Mat4& projection, engine::Color top, engine::Color horizon, engine::Color ground);

    static engine::Color Toward(engine::Vector3 direction, engine::Color top, engine::Color horizon,
                                engine::Color ground);

private:
    GlProgram program_;
    VertexArray grid_;
    std::vector<float> vertices_;
};

}  // namespace gl
