#pragma once
#include "scenes/garage/GarageExtrasControls.h"

namespace engine {
class Transform;
}

namespace scenes {

// Builds the daily rewards with their three panels: the welcome of a new player, the daily
// coins and fuel with the claim button, and the bonus car.
class GarageRewardsBuilder {
public:
    static void Build(engine::Transform* canvas, GarageExtrasControls& controls);
};

}  // namespace scenes
