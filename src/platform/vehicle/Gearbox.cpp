/*
 * Derives torque, limiter speed and rpm from one curve, GearRange, and moves the lever by hand or
 * automatically. Shifts end in Select, which restarts the delay that ShiftAutomatically waits out.
 */
#include "platform/vehicle/Gearbox.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

float Gearbox::GearRange(int gear) const {
    const int count = std::max(gears, 1);
    // With 6 gears, first covers (1/6)^0.75, about 0.26 of top speed, so TorqueFactor gives about
    // 3.83; top gear gives 1 for both.
    const int g = std::clamp(gear, 0, count - 1);
    // Low gears are short, high gears long.
    return std::pow(static_cast<float>(g + 1) / static_cast<float>(count), 0.75f);
}

float Gearbox::TorqueFactor() const {
    if (neutral()) return 0.0f;
    return 1.0f / GearRange(reversing() ? 0 : gear_);
}

float Gearbox::LimiterSpeed(float topSpeed) const {
    // The floor of 1 keeps Rpm from dividing by zero.
    const float top = std::max(topSpeed, 1.0f);
    return reversing() || neutral() ? top : GearRange(gear_) * top;
}

float Gearbox::Rpm(float wheelSpeed, float topSpeed, float throttle) const {
    const float share =
        neutral() ? std::clamp(throttle, 0.0f, 1.0f) : std::min(std::fabs(wheelSpeed) / LimiterSpeed(topSpeed), 1.0f);
    return idleRPM + (maxRPM - idleRPM) * share;
}

void Gearbox::ShiftAutomatically(float wheelSpeed, float topSpeed, float throttle, float step) {
    sinceShift_ += step;
    if (neutral()) SelectFirst();
    if (reversing() || sinceShift_ < shiftDelay) return;
    const float t = std::clamp(throttle, 0.0f, 1.0f);
    // At half throttle the default thresholds are 4850 up and 2400 down.
    const float up = economyShiftUpRPM + (shiftUpRPM - economyShiftUpRPM) * t;
    const float down = economyShiftDownRPM + (shiftDownRPM - economyShiftDownRPM) * t;
    const float rpm = Rpm(wheelSpeed, topSpeed);
    // The gear checks keep the automatic box from shifting down out of first into neutral.
    if (rpm > up && gear_ < gears - 1)
        ShiftUp();
    else if (rpm < down && gear_ > 0)
        ShiftDown();
}

int Gearbox::Place() const { return reversing() ? 0 : neutral() ? 1 : gear_ + 2; }

void Gearbox::SelectPlace(int place) {
    const int top = std::max(gears, 1) + 1;
    place = std::clamp(place, 0, top);
    Select(place == 0 ? kReverse : place == 1 ? kNeutral : place - 2);
}

void Gearbox::ShiftUp() { SelectPlace(Place() + 1); }

void Gearbox::ShiftDown() { SelectPlace(Place() - 1); }

void Gearbox::Select(int gear) {
    // Asking for the current gear, as a shift at either end does, leaves the delay running.
    if (gear == gear_) return;
    gear_ = gear;
    sinceShift_ = 0.0f;
}

}  // namespace vehicle
