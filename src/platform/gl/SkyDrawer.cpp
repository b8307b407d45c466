#include "platform/gl/SkyDrawer.h"

#include <epoxy/gl.h>

namespace gl {

namespace {

// One triangle over the whole view, at the far plane.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 a_corner;
uniform vec3 u_right;
uniform vec3 u_up;
uniform vec3 u_forward;
out vec3 v_direction;
void main() {
    v_direction = u_forward + a_corner.x * u_right + a_corner.y * u_up;
    gl_Position = vec4(a_corner, 1.0, 1.0);
})";

const char* kFragment = R"(#version 330 core
in vec3 v_direction;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_ground;
out vec4 o_color;
void main() {
    vec3 d = normalize(v_direction);
    vec3 c = d.y >= 0.0 ? mix(u_horizon, u_top, sqrt(d.y)) : mix(u_horizon, u_ground, min(1.0, -d.y * 4.0));
    o_color = vec4(c, 1.0);
})";

}  // namespace

SkyDrawer::SkyDrawer()
    : program_(kVertex, kFragment),
      uRight_(program_.Uniform("u_right")),
      uUp_(program_.Uniform("u_up")),
      uForward_(program_.Uniform("u_forward")),
      uTop_(program_.Uniform("u_top")),
      uHorizon_(program_.Uniform("u_horizon")),
      uGround_(program_.Uniform("u_ground")),
      triangle_({2}) {
    triangle_.Upload({-1.0f, -1.0f, 3.0f, -1.0f, -1.0f, 3.0f}, false);
}

void SkyDrawer::Draw(const Mat4& view, const Mat4& projection, engine::Color top, engine::Color horizon,
                     engine::Color ground) {
    // The eye's axes in the world are the rows of the view's rotation; OpenGL's eye looks down -z.
    auto row = [&view](int r) { return engine::Vector3{view.m[r], view.m[4 + r], view.m[8 + r]}; };
    const float tanX = projection.m[0] != 0.0f ? 1.0f / projection.m[0] : 1.0f;
    const float tanY = projection.m[5] != 0.0f ? 1.0f / projection.m[5] : 1.0f;
    const engine::Vector3 right = row(0) * tanX, up = row(1) * tanY, forward = -row(2);
    program_.Use();
    glUniform3f(uRight_, right.x, right.y, right.z);
    glUniform3f(uUp_, up.x, up.y, up.z);
    glUniform3f(uForward_, forward.x, forward.y, forward.z);
    glUniform3f(uTop_, top.r, top.g, top.b);
    glUniform3f(uHorizon_, horizon.r, horizon.g, horizon.b);
    glUniform3f(uGround_, ground.r, ground.g, ground.b);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    triangle_.Draw();
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace gl
