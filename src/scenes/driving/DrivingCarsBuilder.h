#pragma once
#include "scenes/content/CarCatalogue.h"

namespace engine {
class GameObject;
}

namespace scenes {

// The driving scene's car container: the catalogue's cars in the garage's order, all switched
// off until the game manager switches the chosen one on. Each waits with its engine off for the
// player to press start, through its own engine control.
class DrivingCarsBuilder {
public:
    static engine::GameObject* Build(const CarCatalogue& catalogue);
};

}  // namespace scenes
