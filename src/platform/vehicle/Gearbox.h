#pragma once

namespace vehicle {

// The engine's speed and the gears between it and the wheels. Each forward gear covers a share of
// the car's top speed (the first the smallest) and multiplies the engine's torque by the inverse
// of that share; the engine turns from idle to its top rpm across a gear's range, and at the top
// of it the limiter holds the car (no gear pulls it past its own range).
//
// The lever runs reverse, neutral, first, second, ... The automatic box drives in the forward
// gears and puts in reverse for automatic reverse; neutral is the driver's own choice.
class Gearbox {
public:
    static constexpr int kReverse = -1;
    static constexpr int kNeutral = -2;

    int gears = 6;
    float idleRPM = 800.0f;
    float maxRPM = 7000.0f;
    // The automatic box shifts by the throttle, as a road car's does: flat out it holds a gear to
    // just short of the limiter (no torque curve here, so a later shift pulls harder) and comes
    // down early; at a light throttle it changes up soon and lets the engine turn slowly, which
    // saves fuel. In between it blends the two.
    float shiftUpRPM = 6700.0f;
    float shiftDownRPM = 3000.0f;
    float economyShiftUpRPM = 3000.0f;
    float economyShiftDownRPM = 1800.0f;
    float shiftDelay = 0.5f;  // seconds between automatic shifts, so it never hunts

    // kReverse, kNeutral, or 0 for first gear, 1 for second, ...
    int gear() const { return gear_; }
    bool reversing() const { return gear_ == kReverse; }
    bool neutral() const { return gear_ == kNeutral; }
    // The share of the car's top speed at which a gear reaches the engine's top rpm.
    float GearRange(int gear) const;
    // What the gear does to the engine's torque at the wheels (0 in neutral).
    float TorqueFactor() const;
    // The road speed (km/h) at which the current gear meets the limiter, given the car's top speed
    // in that direction.
    float LimiterSpeed(float topSpeed) const;
    // Engine rpm for this wheel speed (km/h) in the current gear, given the car's top speed in
    // that direction; in neutral the engine revs with the throttle alone.
    float Rpm(float wheelSpeed, float topSpeed, float throttle = 0.0f) const;

    // Shifts up or down by the rpm and the throttle (0 to 1), after the delay since the last shift.
    void ShiftAutomatically(float wheelSpeed, float topSpeed, float throttle, float step);
    // One place along the lever: up from reverse to neutral to first and on to the top gear, down
    // the same way back. At either end it stays.
    void ShiftUp();
    void ShiftDown();
    void SelectReverse() { Select(kReverse); }
    void SelectNeutral() { Select(kNeutral); }
    void SelectFirst() { Select(0); }

private:
    // The lever's place: 0 reverse, 1 neutral, 2 first, ...
    int Place() const;
    void SelectPlace(int place);
    void Select(int gear);
    int gear_ = 0;
    float sinceShift_ = 0.0f;
};

}  // namespace vehicle
