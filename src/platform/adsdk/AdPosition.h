#pragma once

namespace adsdk {

// Where a banner is anchored on the screen.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

}  // namespace adsdk
