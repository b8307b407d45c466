/*
 * A pair of floats, zero by default, with componentwise arithmetic that returns new values and a
 * Euclidean length.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Exact comparison without tolerance: results that differ by one rounding step are unequal,
    // and a NaN component makes a vector unequal to itself.
    constexpr bool operator==(const Vector2&) const = default;
};

}  // namespace engine
