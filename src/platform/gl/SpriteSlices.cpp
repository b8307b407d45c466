/*
 * Splits a rectangle and its texture area into matching quads by handling each axis alone. Axis
 * returns an optional low border, the middle as one span or several repeats, and an optional high
 * border; Cut pairs the spans of both axes into quads, row by row from the low y.
 */
#include "platform/gl/SpriteSlices.h"

#include <algorithm>
#include <cmath>

namespace gl {

std::vector<SpriteSlices::Span> SpriteSlices::Axis(float lo, float length, float tlo, float tlength, float bLo,
                                                   float bHi, float tbLo, float tbHi, bool tiled, float tile) {
    // Only the screen borders shrink; the texture ones stay whole. Length 30 with borders 20 and
    // 40 gives 10 and 20, and no middle.
    if (bLo + bHi > length && bLo + bHi > 0.0f) {
        const float shrink = length / (bLo + bHi);
        bLo *= shrink;
        bHi *= shrink;
    }
    const float hi = lo + length, thi = tlo + tlength;
    const float mLo = lo + bLo, mHi = hi - bHi, tmLo = tlo + tbLo, tmHi = thi - tbHi;
    std::vector<Span> spans;
    if (bLo > 0.0f) spans.push_back({lo, mLo, tlo, tmLo, false});
    if (mHi > mLo) {
        // A tile of zero or less would never advance the loop, so the middle stretches instead.
        if (!tiled || !(tile > 0.0f)) {
            spans.push_back({mLo, mHi, tmLo, tmHi, true});
        } else {
            tile = std::max(tile, (mHi - mLo) / kMaxTiles);
            for (float x = mLo; x < mHi; x += tile) {
                // A middle of 25 with tile 10 gives spans of 10, 10 and 5, the last showing half
                // the texture's middle.
                const float end = std::min(x + tile, mHi);
                // The last repeat is cut, not squeezed.
                spans.push_back({x, end, tmLo, tmLo + (tmHi - tmLo) * (end - x) / tile, true});
            }
        }
    }
    if (bHi > 0.0f) spans.push_back({mHi, hi, tmHi, thi, false});
    return spans;
}

std::vector<SpriteSlices::Quad> SpriteSlices::Cut(render::Rect rect, render::Rect uv, Borders screen, Borders uvBorders,
                                                  bool tiled, engine::Vector2 tile, bool fillCenter) {
    const std::vector<Span> xs = Axis(rect.x, rect.width, uv.x, uv.width, screen.left, screen.right, uvBorders.left,
                                      uvBorders.right, tiled, tile.x);
    const std::vector<Span> ys = Axis(rect.y, rect.height, uv.y, uv.height, screen.bottom, screen.top, uvBorders.bottom,
                                      uvBorders.top, tiled, tile.y);
    std::vector<Quad> quads;
    quads.reserve(xs.size() * ys.size());
    for (const Span& y : ys)
        for (const Span& x : xs) {
            if (x.middle && y.middle && !fillCenter) continue;
            quads.push_back({{x.lo, y.lo, x.hi - x.lo, y.hi - y.lo}, {x.tlo, y.tlo, x.thi - x.tlo, y.thi - y.tlo}});
        }
    return quads;
}

}  // namespace gl
