#pragma once
#include <vector>

#include "platform/gl/GlProgram.h"
#include "platform/gl/Mat4.h"
#include "platform/gl/VertexArray.h"

namespace gl {

// Draws every enabled blob shadow of a view in one call: a flat quad each, just above the ground
// it finds, darkest at its centre and fading to nothing at its edge, blended over the opaque
// world without writing depth (so glass and the interface drawn later are not cut by it).
class ShadowDrawer {
public:
    ShadowDrawer();

    // Gathers this frame's quads, the same for every view of the frame.
    void Gather();
    // Leaves blending off and depth writes on, as the opaque pass expects. Returns the draw calls.
    int Draw(const Mat4& viewProjection);

private:
    GlProgram program_;
    int uViewProjection_;
    VertexArray vertexArray_;
    std::vector<float> vertices_;
    bool uploaded_ = false;
};

}  // namespace gl
