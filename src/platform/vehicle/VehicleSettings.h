#pragma once

namespace vehicle {

// How the player steers on a touch device.
enum class MobileController { TouchScreen, Gyro, SteeringWheel, Joystick };

// The package's game-wide settings, one set for the running engine.
class VehicleSettings {
public:
    bool automaticGear = true;
    // A car at a standstill with the brake held drives backwards (player cars only).
    bool automaticReverse = true;
    MobileController mobileController = MobileController::TouchScreen;

    static VehicleSettings& Get();
};

}  // namespace vehicle
