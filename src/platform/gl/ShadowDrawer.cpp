/*
 * Builds each enabled blob shadow as two world-space triangles on the CPU and draws them all in
 * one blended call. Gather refills vertices_ and clears uploaded_; the first Draw after it uploads
 * the buffer, and later Draws of the same frame change only the matrix. Gather must therefore run
 * before the frame's first Draw, or the previous quads are shown again.
 */
#include "platform/gl/ShadowDrawer.h"

#include <epoxy/gl.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/BlobShadow.h"

namespace gl {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_patch;
uniform mat4 u_viewProjection;
out vec3 v_patch;
void main() {
    v_patch = a_patch;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
})";

// The patch's own coordinates run -1..1 across and along it; z carries its opacity.
const char* kFragment = R"(#version 330 core
in vec3 v_patch;
out vec4 o_color;
void main() {
    float fade = 1.0 - smoothstep(0.25, 1.0, length(v_patch.xy));
    o_color = vec4(0.0, 0.0, 0.0, v_patch.z * fade);
})";

// Above the ground, and above the road laid a little over it, so neither shows through.
constexpr float kLift = 0.05f;

}  // namespace

ShadowDrawer::ShadowDrawer()
    : program_(kVertex, kFragment), uViewProjection_(program_.Uniform("u_viewProjection")), vertexArray_({3, 3}) {}

void ShadowDrawer::Gather() {
    vertices_.clear();
    uploaded_ = false;
    for (render::BlobShadow* s : render::BlobShadow::allEnabled()) {
        float ground = 0.0f;
        // A shadow that finds no ground adds no vertices, so vertices_ may stay empty.
        if (!s->GroundHeight(ground)) continue;
        const engine::Transform* t = s->transform();
        // Turned with the object about the vertical only: a tilted car still shades flat ground.
        engine::Vector3 along = t->rotation() * engine::Vector3{0, 0, 1};
        along.y = 0.0f;
        const float length = std::sqrt(along.x * along.x + along.z * along.z);
        // Looking straight up or down leaves no level direction to divide by, so the quad falls
        // back to +z.
        along = length > 1e-4f ? along / length : engine::Vector3{0, 0, 1};
        // A quarter turn of along within the ground plane: (0, 0, 1) gives (1, 0, 0).
        const engine::Vector3 across{along.z, 0.0f, -along.x};
        const engine::Vector3 p = t->position();
        const engine::Vector3 centre = p + across * s->offset.x + along * s->offset.y;
        const float y = ground + kLift;
        auto corner = [&](float u, float v) {
            const engine::Vector3 c = centre + across * (u * s->size.x * 0.5f) + along * (v * s->size.y * 0.5f);
            // Six floats a vertex, matching the {3, 3} layout given to vertexArray_.
            vertices_.insert(vertices_.end(), {c.x, y, c.z, u, v, s->opacity});
        };
        for (const auto& [u, v] :
             {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
            corner(u, v);
    }
}

int ShadowDrawer::Draw(const Mat4& viewProjection) {
    if (vertices_.empty()) return 0;
    program_.Use();
    glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, viewProjection.data());
    glEnable(GL_BLEND);
    // The alpha factors leave the target's own alpha as it was; only its colour darkens.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    if (!uploaded_) {
        vertexArray_.Upload(vertices_, true);
        uploaded_ = true;
    }
    vertexArray_.Draw();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return 1;
}

}  // namespace gl
