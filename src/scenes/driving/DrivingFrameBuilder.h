#pragma once

namespace scenes {

// What the driving scene shares with the menus: the ambient sound under the saved setting and
// the offline notice.
class DrivingFrameBuilder {
public:
    static void Build();
};

}  // namespace scenes
