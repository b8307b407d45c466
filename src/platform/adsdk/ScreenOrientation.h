#pragma once

namespace adsdk {

// The orientation an app-open ad is made for.
enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, PortraitUpsideDown };

}  // namespace adsdk
