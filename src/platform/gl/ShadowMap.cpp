/*
 * Renders scene depth as the sun sees it and provides the matrix that turns a world point into map
 * coordinates. Fit comes first: it allocates the texture and framebuffer, and sets the axes,
 * centre and matrices the other methods read. Sees then tests boxes against that fitted volume,
 * Render draws the casters with the same matrix, and Bind hands the depth texture to a later pass.
 */
#include "platform/gl/ShadowMap.h"

#include <epoxy/gl.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/gl/MeshCache.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

namespace gl {

namespace {

using engine::Vector3;

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_lightViewProjection;
void main() { gl_Position = u_lightViewProjection * u_model * vec4(a_position, 1.0); })";

const char* kFragment = R"(#version 330 core
void main() {})";

// How far the box reaches towards the sun from the eye's ground, for tall casters (a lamp post,
// a building) standing outside the square but throwing their shadow into it, and back below it.
constexpr float kTowardsSun = 120.0f;
constexpr float kBelow = 40.0f;

// Half the box's length measured along a unit axis, summing each extent's share whatever its sign:
// extents (1, 2, 3) on axis (0, -1, 0) give 2.
float Reach(const render::Bounds& box, Vector3 axis) {
    return std::fabs(box.extents.x * axis.x) + std::fabs(box.extents.y * axis.y) + std::fabs(box.extents.z * axis.z);
}

}  // namespace

ShadowMap::ShadowMap()
    : program_(kVertex, kFragment),
      uModel_(program_.Uniform("u_model")),
      uLightViewProjection_(program_.Uniform("u_lightViewProjection")) {}

ShadowMap::~ShadowMap() { Free(); }

void ShadowMap::Free() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteTextures(1, &depth_);
    framebuffer_ = depth_ = 0;
    resolution_ = 0;
}

void ShadowMap::Allocate(int resolution) {
    // Fit calls this each time, so storage is rebuilt only when the resolution changes.
    if (resolution == resolution_ && framebuffer_) return;
    Free();
    resolution_ = resolution;
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Filtered comparison: each lookup blends four texels' answers, the first step of a soft edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    // A border depth of 1 passes the LEQUAL test for references up to 1, so lookups beside the map
    // count as lit.
    const float lit[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, lit);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // The framebuffer has depth only; naming an absent colour attachment here would leave it
    // incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

void ShadowMap::Fit(Vector3 toSun, Vector3 eye, Vector3 forward, float distance, int resolution) {
    Allocate(resolution);
    half_ = distance * 0.5f;
    // With the sun nearly overhead, up is almost parallel to the view direction and cannot fix the
    // roll, so forward stands in.
    const engine::Quaternion facing =
        engine::Quaternion::LookRotation(-toSun, std::fabs(toSun.y) > 0.99f ? Vector3::forward() : Vector3::up());
    right_ = facing * Vector3::right();
    up_ = facing * Vector3::up();
    along_ = facing * Vector3::forward();
    // The square's middle half its side ahead of the eye, moved onto whole texels across the sun's view.
    Vector3 centre = eye + forward * (half_ * 0.8f);
    const float step = 2.0f * half_ / static_cast<float>(resolution);
    const float across = Vector3::Dot(centre, right_), upward = Vector3::Dot(centre, up_);
    // With distance 102.4 and resolution 1024 a texel is 0.1 wide, so an across of 12.34 becomes
    // 12.3 and the centre shifts by -0.04.
    centre += right_ * (std::round(across / step) * step - across) + up_ * (std::round(upward / step) * step - upward);
    centre_ = centre;
    // The viewpoint sits kTowardsSun back along the light, so depth starts 120 towards the sun and
    // ends 40 beyond the centre, the same limits Sees tests.
    const Mat4 view = Mat4::View(centre - along_ * kTowardsSun, facing);
    lightViewProjection_ = Mat4::OrthoBox(half_, half_, 0.0f, kTowardsSun + kBelow) * view;
    Mat4 bias = Mat4::Identity();
    // Halves clip coordinates and adds a half: -1 becomes 0 and 1 stays 1, the range of texture
    // lookups and stored depth.
    bias.m[0] = bias.m[5] = bias.m[10] = 0.5f;
    bias.m[12] = bias.m[13] = bias.m[14] = 0.5f;
    worldToMap_ = bias * lightViewProjection_;
}

bool ShadowMap::Sees(const render::Bounds& box) const {
    const Vector3 d = box.center - centre_;
    const float along = Vector3::Dot(d, along_), reach = Reach(box, along_);
    return std::fabs(Vector3::Dot(d, right_)) <= half_ + Reach(box, right_) &&
           std::fabs(Vector3::Dot(d, up_)) <= half_ + Reach(box, up_) && along + reach >= -kTowardsSun &&
           along - reach <= kBelow;
}

int ShadowMap::Render(const std::vector<const render::Renderer*>& casters, MeshCache& meshes) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The viewport stays at the map's size afterwards, so the next pass must set its own.
    glViewport(0, 0, resolution_, resolution_);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Pushed back by its slope as well, so faces lit at a glancing angle do not shade themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    program_.Use();
    glUniformMatrix4fv(uLightViewProjection_, 1, GL_FALSE, lightViewProjection_.data());
    int calls = 0;
    for (const render::Renderer* r : casters) {
        const engine::Transform* t = r->transform();
        const Mat4 model = Mat4::TRS(t->position(), t->rotation(), t->lossyScale());
        glUniformMatrix4fv(uModel_, 1, GL_FALSE, model.data());
        meshes.Get(r->GetComponent<render::MeshFilter>()->sharedMesh).vertices->Draw();
        ++calls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return calls;
}

void ShadowMap::Bind(int unit) const {
    // Unit 0 is made active again so that later texture binds do not replace the map on this unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace gl
