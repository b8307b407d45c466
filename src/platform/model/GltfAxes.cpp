/*
 * Converts colour channels between sRGB and linear by the standard two-part curve, a straight line
 * near black and a power above it. Channels are clamped to 0..1 first, alpha passes unchanged;
 * sRGB 0.5 becomes about 0.214.
 */
#include "platform/model/GltfAxes.h"

#include <algorithm>
#include <cmath>

namespace model {

float GltfAxes::ToLinear(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float GltfAxes::ToScreen(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

engine::Color GltfAxes::ToLinear(engine::Color c) { return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b), c.a}; }

engine::Color GltfAxes::ToScreen(engine::Color c) { return {ToScreen(c.r), ToScreen(c.g), ToScreen(c.b), c.a}; }

}  // namespace model
