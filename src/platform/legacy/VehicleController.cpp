#include "platform/legacy/VehicleController.h"

#include <algorithm>

#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DriveInput.h"

namespace legacy {

void VehicleController::Move(float motor, float steering, bool handBrake) {
    vehicle::DriveInput& in = vehicle::DriveInput::Player();
    motor = std::clamp(motor, -1.0f, 1.0f);
    // The package reverses when the brake is held at a standstill.
    in.throttle = motor > 0.0f ? motor : 0.0f;
    in.brake = motor < 0.0f ? -motor : 0.0f;
    in.steering = std::clamp(steering, -1.0f, 1.0f);
    in.handBrake = handBrake ? 1.0f : 0.0f;
}

vehicle::CarController* VehicleController::car() const { return GetComponent<vehicle::CarController>(); }

void VehicleController::FixedUpdate() {
    vehicle::CarController* target = car();
    if (!target) return;
    target->engineTorque = enginePower;
    target->maxSpeed = maxSpeed;
    target->brakeTorque = brakePower;
}

}  // namespace legacy
