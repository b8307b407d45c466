#pragma once
#include "scenes/garage/GarageControls.h"

class MenuManager;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

// Builds the garage's screens on a canvas and wires them to the garage controller: the main
// menu with the progress labels, the garage screen with the class buttons, the owned and
// showroom lists, the paint swatches and sliders, and the buy, result and empty-tank panels.
class GarageMenuBuilder {
public:
    struct Screens {
        engine::GameObject* mainMenu = nullptr;
        engine::GameObject* garage = nullptr;  // hidden until the player opens it
        engine::GameObject* purchaseFailed = nullptr;
    };

    static Screens Build(engine::Transform* canvas, MenuManager& menu, GarageControls& controls);

    // The paint colours offered by the swatches.
    static constexpr int kSwatchCount = 8;
};

}  // namespace scenes
