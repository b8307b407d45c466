#pragma once
#include "platform/engine/Prefab.h"

namespace scenes {

// The garage's car button: the car's picture, name and price, a lock overlay while the car is
// for sale, and a press that shows the car.
class CarButtonTemplate {
public:
    static engine::Prefab Make();
};

}  // namespace scenes
