/*
 * Colours a full-screen grid of triangles from the view direction at each corner and draws it at
 * the far plane. Draw recovers the directions from the two matrices, takes each corner's colour
 * from Toward, and uploads the grid afresh on each call. It relies on the opaque depth already
 * being present, so that only untouched pixels pass.
 */
#include "platform/gl/SkyDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace gl {

namespace {

constexpr int kColumns = 6, kRows = 32;

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec3 a_color;
out vec3 v_color;
void main() {
    v_color = a_color;
    gl_Position = vec4(a_corner, 1.0, 1.0);
})";

const char* kFragment = R"(#version 330 core
in vec3 v_color;
out vec4 o_color;
void main() { o_color = vec4(v_color, 1.0); })";

engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

}  // namespace

SkyDrawer::SkyDrawer() : program_(kVertex, kFragment), grid_({2, 3}) {}

engine::Color SkyDrawer::Toward(engine::Vector3 d, engine::Color top, engine::Color horizon, engine::Color ground) {
    const float length = d.magnitude();
    // A zero vector counts as level and gives the horizon colour.
    const float up = length > 0.0f ? d.y / length : 0.0f;
    // The square root makes the change quickest near the horizon: up 0.25 is already half way to
    // top. Below, the ground colour is complete at up -0.25.
    return up >= 0.0f ? Mix(horizon, top, std::sqrt(up)) : Mix(horizon, ground, std::min(1.0f, -up * 4.0f));
}

void SkyDrawer::Draw(const Mat4& view, const Mat4& projection, engine::Color top, engine::Color horizon,
                     engine::Color ground) {
    // The eye's axes in the world are the rows of the view's rotation; OpenGL's eye looks down -z.
    auto row = [&view](int r) { return engine::Vector3{view.m[r], view.m[4 + r], view.m[8 + r]}; };
    const float tanX = projection.m[0] != 0.0f ? 1.0f / projection.m[0] : 1.0f;
    const float tanY = projection.m[5] != 0.0f ? 1.0f / projection.m[5] : 1.0f;
    // Scaling the axes by the tangents lets x and y of -1..1 reach the edges of the view.
    const engine::Vector3 right = row(0) * tanX, up = row(1) * tanY, forward = -row(2);
    vertices_.clear();
    auto corner = [&](int c, int r) {
        const float x = -1.0f + 2.0f * static_cast<float>(c) / kColumns,
                    y = -1.0f + 2.0f * static_cast<float>(r) / kRows;
        const engine::Color color = Toward(forward + right * x + up * y, top, horizon, ground);
        vertices_.insert(vertices_.end(), {x, y, color.r, color.g, color.b});
    };
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            for (const auto& [dc, dr] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}})
                corner(c + dc, r + dr);
    grid_.Upload(vertices_, true);
    program_.Use();
    // The grid's depth is exactly 1, equal to a depth buffer cleared to 1, so GL_LESS would reject
    // it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    grid_.Draw();
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace gl
