#pragma once
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/Mat4.h"
#include "platform/render/Bounds.h"

namespace render {
class Renderer;
}

namespace gl {

class MeshCache;

// The sun's view of what stands round the eye: a depth texture drawn from the sun over a square
// reaching `distance` metres ahead of the eye, which the lit shader compares against to find
// what lies in shadow. Only renderers that cast shadows and lie inside the sun's box are drawn
// into it. The square moves in steps of whole texels, so shadows do not crawl as the eye moves.
class ShadowMap {
public:
    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Fits the sun's box round the eye: `eye` and its level `forward` (unit).
    void Fit(engine::Vector3 toSun, engine::Vector3 eye, engine::Vector3 forward, float distance, int resolution);
    // Whether a world box lies in the sun's box (so that what it holds may cast into the map).
    bool Sees(const render::Bounds& box) const;
    // Draws the casters into the map; returns the draw calls. Leaves the map's framebuffer bound.
    int Render(const std::vector<const render::Renderer*>& casters, MeshCache& meshes);
    // Binds the map to the texture unit for the lit shader.
    void Bind(int unit) const;

    const Mat4& worldToMap() const { return worldToMap_; }
    float texel() const { return resolution_ > 0 ? 1.0f / static_cast<float>(resolution_) : 0.0f; }
    // A texel's width in metres: how far to look off a surface to miss its own shadow.
    float texelMetres() const { return resolution_ > 0 ? 2.0f * half_ / static_cast<float>(resolution_) : 0.0f; }
    int resolution() const { return resolution_; }

private:
    void Allocate(int resolution);
    void Free();

    GlProgram program_;
    int uModel_, uLightViewProjection_;
    unsigned framebuffer_ = 0, depth_ = 0;
    int resolution_ = 0;
    float half_ = 1.0f;
    engine::Vector3 centre_, right_, up_, along_;
    Mat4 lightViewProjection_, worldToMap_;
};

}  // namespace gl
