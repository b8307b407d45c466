/*
 * Stateless float helpers for clamping, interpolation, rounding and angles, where the wrapping
 * ones build on Clamp and Repeat.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

// Float helpers with the engine's conventions (degrees at the API, radians inside).
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 57.29578f;
    static constexpr float Epsilon = 1.17549435e-38f;

    // With lo above hi the result is hi, because the upper bound is applied last.
    static float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // Floor makes negatives wrap upwards: Repeat(-30, 360) gives 330. The clamp catches rounding
    // that lands just outside the range.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    // Round half to even, which is what the game's displays and coin maths expect.
    static float Round(float v) { return std::nearbyint(v); }
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger magnitude, about 0.001 near 1000. The Epsilon term
        // keeps it above zero, without which two zeros would fail the strict comparison.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    // Zero counts as positive.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    // The shortest signed turn: 350 to 10 gives 20, and 10 to 350 wraps to 340, then becomes -20.
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
};

}  // namespace engine
