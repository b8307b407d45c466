#pragma once
#include "scenes/garage/GarageExtrasControls.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

// Builds what dresses the car on show: the skins menu with its buttons and buy control, the rim
// buttons with the item shop's prices, locks and purchase window, the colour picker behind the
// paint swatches, the car selector that follows the garage's car, and the turntable the player
// drags the cars round on.
class GarageLooksBuilder {
public:
    // `garage` is the garage screen (its "Paint" swatches and "BackButton"), `cars` the car container.
    static void Build(engine::Transform* canvas, engine::GameObject* garage, engine::GameObject* cars,
                      GarageExtrasControls& controls);

    // The price printed on every paid skin's lock.
    static constexpr int kSkinPrice = 300;
};

}  // namespace scenes
