#pragma once
#include <optional>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/Mat4.h"
#include "platform/gl/VertexArray.h"
#include "platform/render/Rect.h"

namespace gl {

// Gathers the interface's triangles in drawing order and draws each run that shares a texture
// with one call. Quads and triangles are clipped on the way in (masks), so clipping never
// splits a run.
class UiBatcher {
public:
    UiBatcher();

    // Screen pixels (origin bottom left) drawn over everything.
    void Begin(int width, int height);
    // Positions through `projection` (a world-space canvas in a camera), hidden by the depth
    // already drawn but writing none.
    void BeginInWorld(const Mat4& projection);
    // Draws what is gathered so far; what follows goes through `projection`.
    void SetProjection(const Mat4& projection);
    void SetTexture(unsigned texture);
    // `uv` spans the same corners as `rect`. Nothing is added when the clip leaves nothing.
    void Quad(render::Rect rect, render::Rect uv, engine::Color color, const std::optional<render::Rect>& clip);
    // Clipped to a convex polygon, which goes in as a fan.
    void Triangle(const engine::Vector2 (&p)[3], const engine::Vector2 (&uv)[3], engine::Color color,
                  const std::optional<render::Rect>& clip);
    // Draws what is gathered; returns the draw calls of the whole frame.
    int End();

private:
    void Start(const Mat4& projection);
    void Flush();
    void Vertex(engine::Vector2 p, engine::Vector2 uv, engine::Color c);
    GlProgram program_;
    int uProjection_;
    VertexArray vertexArray_;
    unsigned texture_ = 0;
    std::vector<float> vertices_;
    int calls_ = 0;
};

}  // namespace gl
