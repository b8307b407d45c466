#pragma once
#include <optional>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/gl/GlProgram.h"
#include "platform/render/Rect.h"

namespace gl {

// Gathers the interface's triangles in drawing order and draws each run that shares a texture
// with one call. Quads are clipped on the way in (masks), so clipping never splits a run.
class UiBatcher {
public:
    UiBatcher();
    ~UiBatcher();
    UiBatcher(const UiBatcher&) = delete;
    UiBatcher& operator=(const UiBatcher&) = delete;

    void Begin(int width, int height);
    void SetTexture(unsigned texture);
    // `uv` spans the same corners as `rect`. Nothing is added when the clip leaves nothing.
    void Quad(render::Rect rect, render::Rect uv, engine::Color color, const std::optional<render::Rect>& clip);
    void Triangle(const engine::Vector2 (&p)[3], const engine::Vector2 (&uv)[3], engine::Color color);
    // Draws what is gathered; returns the draw calls of the whole frame.
    int End();

private:
    void Flush();
    GlProgram program_;
    int uProjection_;
    unsigned vao_ = 0, vbo_ = 0;
    unsigned texture_ = 0;
    std::vector<float> vertices_;
    int calls_ = 0;
};

}  // namespace gl
