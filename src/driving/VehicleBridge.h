#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class DriveCalculator;
namespace physics {
struct Collision;
}
namespace vehicle {
class CarController;
}

// Where the vehicle package's class-wide hooks reach the driving scene's game code: the
// player's car, once its controller is created, is tagged "Player" and tracked by the distance
// counter, and a hit
// that dents a car carrying a damage receiver (a chased AI car) costs it health and top speed.
// One per driving scene, and the only place that turns dents into damage, so that a hit counts
// once; it listens while enabled.
class VehicleBridge : public engine::Component {
public:
    // When left unset, the scene's distance counter at the moment a car is created.
    engine::Ref<DriveCalculator> driveCalculator;

    static constexpr const char* kPlayerTag = "Player";

    void OnEnable() override;
    void OnDisable() override;

    void OnCarCreated(vehicle::CarController* car);
    // `directness` is the hit's, 0 (a graze) to 1 (head on).
    void OnCarDamaged(vehicle::CarController* car, const physics::Collision& collision, float directness);
};
