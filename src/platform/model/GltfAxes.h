#pragma once
#include "platform/engine/Color.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace model {

// Between glTF's axes and colours and the engine's. glTF is right-handed with +Y up and the
// model's front towards +Z; the engine is left-handed with the same up and front, so x changes
// sign (which also turns glTF's counter-clockwise front faces into the engine's clockwise ones).
// glTF's texture coordinates start at the image's top, the engine's at its bottom; glTF's
// colour factors are linear, the engine's materials hold screen (sRGB) colours. Each mapping is
// its own inverse except the colours'.
struct GltfAxes {
    static engine::Vector3 Mirror(engine::Vector3 v) { return {-v.x, v.y, v.z}; }
    static engine::Quaternion Mirror(engine::Quaternion q) { return {q.x, -q.y, -q.z, q.w}; }
    static engine::Vector2 FlipV(engine::Vector2 uv) { return {uv.x, 1.0f - uv.y}; }
    static float ToLinear(float srgb);
    static float ToScreen(float linear);
    static engine::Color ToLinear(engine::Color c);
    static engine::Color ToScreen(engine::Color c);
};

}  // namespace model
