#pragma once
#include "scenes/houseads/HouseAdControls.h"

namespace engine {
class Transform;
}

namespace scenes {

// The house ads of the garage: the registry that downloads the feed (once per run; the copy
// built when the garage opens again removes itself) with its full-screen layer (the ad, the
// countdown and the close button), and a banner with three slots and an icon on the main menu.
// Returns the controls of the layer it built.
class GarageHouseAdsBuilder {
public:
    static HouseAdControls Build(engine::Transform* mainMenu);
};

}  // namespace scenes
