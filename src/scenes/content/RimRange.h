#pragma once
#include <array>

#include "platform/engine/Color.h"

namespace scenes {

// The rims every car can wear, in rim-index order: rim 0 is the car's own and free; the item
// shop sells the others per car. Each wheel of each car carries every rim and shows the one
// picked last.
struct RimRange {
    static constexpr int kCount = 6;
    static constexpr std::array<int, kCount> kPrices = {0, 150, 250, 400, 600, 800};
    static constexpr std::array<engine::Color, kCount> kColors = {{
        {0.55f, 0.56f, 0.58f},
        {0.85f, 0.86f, 0.88f},
        {0.10f, 0.10f, 0.11f},
        {0.83f, 0.68f, 0.21f},
        {0.75f, 0.12f, 0.10f},
        {0.15f, 0.45f, 0.85f},
    }};
};

}  // namespace scenes
