#pragma once
#include <vector>

#include "platform/render/Rect.h"

namespace gl {

// Cuts a sliced or tiled image into the quads that draw it: corners at the sprite's border
// size, edges and middle stretched (sliced) or repeated at the sprite's size (tiled).
class SpriteSlices {
public:
    struct Borders {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    struct Quad {
        render::Rect rect, uv;
    };

    // `rect` on the screen, `uv` the sprite's part of its texture; `screen` the borders in screen
    // pixels, `uvBorders` the same borders in texture coordinates; `tile` the screen size of one
    // repeat of the middle (ignored unless `tiled`). Borders wider than the rectangle shrink in
    // proportion; a middle that would need more than kMaxTiles repeats per side grows.
    static std::vector<Quad> Cut(render::Rect rect, render::Rect uv, Borders screen, Borders uvBorders, bool tiled,
                                 engine::Vector2 tile, bool fillCenter);

    static constexpr int kMaxTiles = 64;

private:
    struct Span {
        float lo, hi, tlo, thi;
        bool middle;
    };
    static std::vector<Span> Axis(float lo, float length, float tlo, float tlength, float bLo, float bHi, float tbLo,
                                  float tbHi, bool tiled, float tile);
};

}  // namespace gl
