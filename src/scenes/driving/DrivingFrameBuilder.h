#pragma once

namespace scenes {

class NetworkAdOverlay;

// What the driving scene shares with the menus: the ambient sound under the saved setting, the
// offline notice and the simulated ad networks' full-screen ads, which it returns.
class DrivingFrameBuilder {
public:
    static NetworkAdOverlay* Build();
};

}  // namespace scenes
