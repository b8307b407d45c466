#pragma once
#include "platform/engine/Vector2.h"

namespace render {

// An axis-aligned rectangle: its lower-left corner and its size (texture pixels for sprites,
// screen pixels for interface layout).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr engine::Vector2 min() const { return {x, y}; }
    constexpr engine::Vector2 size() const { return {width, height}; }
    constexpr engine::Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges included.
    constexpr bool Contains(engine::Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace render
