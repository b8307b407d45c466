#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class DriveCalculator;
namespace vehicle {
class CarController;
}

// Where the vehicle package's class-wide hooks reach the driving scene's game code: the
// player's car, once its controller is created, is tracked by the distance counter. One per
// driving scene; it listens while enabled.
class VehicleBridge : public engine::Component {
public:
    // When left unset, the scene's distance counter at the moment a car is created.
    engine::Ref<DriveCalculator> driveCalculator;

    void OnEnable() override;
    void OnDisable() override;

    void OnCarCreated(vehicle::CarController* car);
};
