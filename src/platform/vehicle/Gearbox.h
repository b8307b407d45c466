#pragma once

namespace vehicle {

// The engine's speed and the gears between it and the wheels. Each forward gear covers a share of
// the car's top speed (the first the smallest) and multiplies the engine's torque by the inverse
// of that share; the engine turns from idle to its top rpm across a gear's range.
class Gearbox {
public:
    static constexpr int kReverse = -1;

    int gears = 6;
    float idleRPM = 800.0f;
    float maxRPM = 7000.0f;
    float shiftUpRPM = 6200.0f;
    float shiftDownRPM = 3000.0f;
    float shiftDelay = 0.5f;  // seconds between automatic shifts, so it never hunts

    int gear() const { return gear_; }
    bool reversing() const { return gear_ == kReverse; }
    // The share of the car's top speed at which a gear reaches the engine's top rpm.
    float GearRange(int gear) const;
    // What the gear does to the engine's torque at the wheels.
    float TorqueFactor() const;
    // Engine rpm for this wheel speed (km/h) in the current gear, given the car's top speed in
    // that direction.
    float Rpm(float wheelSpeed, float topSpeed) const;

    // Shifts up or down by the rpm, after the delay since the last shift.
    void ShiftAutomatically(float wheelSpeed, float topSpeed, float step);
    void ShiftUp();
    void ShiftDown();
    void SelectReverse() { Select(kReverse); }
    void SelectFirst() { Select(0); }

private:
    void Select(int gear);
    int gear_ = 0;
    float sinceShift_ = 0.0f;
};

}  // namespace vehicle
