#pragma once

namespace scenes {

class NetworkAdOverlay;

// The screen the simulated networks' full-screen ads are drawn on, in each scene: over every
// screen of the scene and the house ads, under the loading screen.
class NetworkAdOverlayBuilder {
public:
    static constexpr int kSortingOrder = 95;
    static NetworkAdOverlay* Build();
};

}  // namespace scenes
