#pragma once
#include "scenes/garage/GarageControls.h"

class CarGarage;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

// Builds the stats of the shown car (name, class and the five level bars) and the upgrade shop
// beside it (a second set of the bars, each level's price and its buy button), on the garage
// screen. The shop's parts purchases follow the car the garage shows.
class CarStatsBuilder {
public:
    struct Made {
        CarGarage* stats = nullptr;
    };
    // `notEnoughCoins` is shown when an upgrade costs more than the player has.
    static Made Build(engine::Transform* screen, engine::Transform* shops, engine::GameObject* notEnoughCoins,
                      GarageControls& controls);
};

}  // namespace scenes
