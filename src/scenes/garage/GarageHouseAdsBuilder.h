#pragma once

namespace engine {
class Transform;
}

namespace scenes {

// The house ads of the garage: the registry that downloads the feed (once per run; the copy
// built when the garage opens again removes itself) with its full-screen layer (the ad, the
// countdown and the close button), and a banner with three slots and an icon on the main menu.
class GarageHouseAdsBuilder {
public:
    static void Build(engine::Transform* mainMenu, bool autoplay);
};

}  // namespace scenes
