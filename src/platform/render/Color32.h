#pragma once
#include <cstdint>

#include "platform/engine/Color.h"

namespace render {

// One texture pixel as stored: 8 bits per channel, red first.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}

    // Channels outside 0..1 are clamped; the nearest byte value is kept.
    static Color32 FromColor(engine::Color c);
    engine::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;
};
static_assert(sizeof(Color32) == 4, "pixels are handed to the PNG codec as packed RGBA bytes");

}  // namespace render
