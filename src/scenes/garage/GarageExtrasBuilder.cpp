/*
 * Runs the looks, rewards and scenery builders in turn; the first two fill the same
 * GarageExtrasControls, which is returned by value, and the scenery adds nothing to it.
 */
#include "scenes/garage/GarageExtrasBuilder.h"

#include "scenes/garage/GarageLooksBuilder.h"
#include "scenes/garage/GarageRewardsBuilder.h"
#include "scenes/garage/MenuSceneryBuilder.h"

namespace scenes {

GarageExtrasControls GarageExtrasBuilder::Build(engine::Transform* canvas, engine::GameObject* garage,
                                                engine::GameObject* cars) {
    GarageExtrasControls controls;
    GarageLooksBuilder::Build(canvas, garage, cars, controls);
    GarageRewardsBuilder::Build(canvas, controls);
    MenuSceneryBuilder::Build();
    return controls;
}

}  // namespace scenes
