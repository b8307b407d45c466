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

// Gathers the interface's triangles and draws each run that shares a texture with one call.
// Quads and triangles are clipped on the way in (masks), so clipping never splits a run. A piece
// joins the latest run of its texture when nothing gathered after that run overlaps it, so
// pictures with textures of their own between labels and panels do not split the atlas's run;
// where pieces overlap, drawing order holds.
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
    // The triangles of one texture in drawing order, and the boxes they cover (neighbouring
    // pieces share a box when that covers little more than they do).
    struct Run {
        unsigned texture = 0;
        std::vector<float> vertices;
        std::vector<render::Rect> boxes;
        render::Rect bounds;
        bool Overlaps(const render::Rect& box) const;
        void Cover(const render::Rect& box);
    };

    void Start(const Mat4& projection);
    void Flush();
    void Emit(const engine::Vector2 (&p)[3], const engine::Vector2 (&uv)[3], engine::Color c,
              const std::optional<render::Rect>& clip);
    void Vertex(engine::Vector2 p, engine::Vector2 uv, engine::Color c);
    // Puts the piece gathered in pending_ into its run.
    void Place();
    GlProgram program_;
    int uProjection_;
    VertexArray vertexArray_;
    unsigned texture_ = 0;
    std::vector<float> pending_;
    float pendingMin_[2] = {0, 0}, pendingMax_[2] = {0, 0};
    std::vector<Run> runs_;  // kept from frame to frame, so their storage is reused
    size_t used_ = 0;
    int calls_ = 0;
};

}  // namespace gl
