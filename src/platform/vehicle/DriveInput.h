#pragma once

namespace vehicle {

// What a driver asks of a car in one step. The player's is set by the on-screen controls, the
// autoplay or a test; AI controllers make their own.
struct DriveInput {
    float throttle = 0.0f;   // 0 to 1
    float brake = 0.0f;      // 0 to 1; held at a standstill it reverses, with automatic reverse on
    float steering = 0.0f;   // -1 (full left) to 1 (full right)
    float handBrake = 0.0f;  // 0 to 1
    bool nitro = false;

    // The player's controls, for the running engine.
    static DriveInput& Player();
    void Release() { *this = DriveInput{}; }
};

}  // namespace vehicle
