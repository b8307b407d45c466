#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vehicle {
class CarController;
}

namespace legacy {

// The car template's vehicle controller, driving through the vehicle package's car on the same
// object: its engine power, top speed and brake power become the car's engine torque, maximum
// speed and brake torque at every physics step, and Move passes the template's controls on.
class VehicleController : public engine::Component {
public:
    float enginePower = 1000.0f;  // newton metres
    float maxSpeed = 140.0f;      // km/h
    float brakePower = 1000.0f;   // newton metres per wheel

    // Throttle -1 (backwards) to 1, steering -1 (left) to 1, and the hand brake, as the
    // template's input sends them every frame.
    void Move(float motor, float steering, bool handBrake);

    vehicle::CarController* car() const;

    void FixedUpdate() override;
};

}  // namespace legacy
