#pragma once
#include <array>

#include "platform/engine/Color.h"

namespace scenes {

// The body colours a player can paint, in swatch order: the garage's swatches offer them, the
// saved colour of a car ("CarColor⟨car⟩") is an index into them, and each car's colour loader
// paints from them in both scenes.
struct PaintPalette {
    static constexpr std::array<engine::Color, 8> kColors = {{
        {0.80f, 0.10f, 0.10f},
        {0.95f, 0.55f, 0.05f},
        {0.95f, 0.85f, 0.10f},
        {0.10f, 0.55f, 0.20f},
        {0.10f, 0.30f, 0.80f},
        {0.45f, 0.15f, 0.60f},
        {0.90f, 0.90f, 0.92f},
        {0.08f, 0.08f, 0.09f},
    }};
};

}  // namespace scenes
