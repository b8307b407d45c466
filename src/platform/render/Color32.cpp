/*
 * Turns float colours into stored bytes: each channel is clamped, scaled by 255 and rounded, so
 * 0.5 (127.5) becomes 128.
 */
#include "platform/render/Color32.h"

#include <cmath>

#include "platform/engine/Mathf.h"

namespace render {

namespace {
uint8_t ToByte(float channel) {
    // std::lround has no defined result for NaN, so it is settled as 0 first.
    if (std::isnan(channel)) return 0;
    return static_cast<uint8_t>(std::lround(engine::Mathf::Clamp01(channel) * 255.0f));
}
}  // namespace

Color32 Color32::FromColor(engine::Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

}  // namespace render
