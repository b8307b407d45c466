#pragma once

namespace scenes {

// The main menu's moving scenery: an emblem tumbling on its stand, a car passing to and fro in
// the distance, and the scenery's own camera, which stands down in the garage scenes.
class MenuSceneryBuilder {
public:
    static void Build();
};

}  // namespace scenes
