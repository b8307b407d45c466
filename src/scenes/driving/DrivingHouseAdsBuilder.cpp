/*
 * Places two house ads on the driving canvas, the icon at 0.3 of its width and the banner at 0.7,
 * or none if there is no canvas.
 */
#include "scenes/driving/DrivingHouseAdsBuilder.h"

#include "platform/ui/Canvas.h"
#include "scenes/driving/DrivingSceneContext.h"
#include "scenes/houseads/HouseAdPresenters.h"

namespace scenes {

void DrivingHouseAdsBuilder::Build(DrivingSceneContext& scene) {
    if (!scene.canvas) return;
    engine::Transform* screen = scene.canvas->transform();
    HouseAdPresenters::Icon(screen, {0.3f, 1.0f}, {0, -50}, 70);
    HouseAdPresenters::Banner(screen, {0.7f, 1.0f}, {0, -60}, 100, 2);
}

}  // namespace scenes
