#include "platform/vehicle/Gearbox.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

float Gearbox::GearRange(int gear) const {
    const int count = std::max(gears, 1);
    const int g = std::clamp(gear, 0, count - 1);
    // Low gears are short, high gears long.
    return std::pow(static_cast<float>(g + 1) / static_cast<float>(count), 0.75f);
}

float Gearbox::TorqueFactor() const { return 1.0f / GearRange(reversing() ? 0 : gear_); }

float Gearbox::Rpm(float wheelSpeed, float topSpeed) const {
    const float range = (reversing() ? 1.0f : GearRange(gear_)) * std::max(topSpeed, 1.0f);
    const float share = std::min(std::fabs(wheelSpeed) / range, 1.0f);
    return idleRPM + (maxRPM - idleRPM) * share;
}

void Gearbox::ShiftAutomatically(float wheelSpeed, float topSpeed, float step) {
    sinceShift_ += step;
    if (reversing() || sinceShift_ < shiftDelay) return;
    const float rpm = Rpm(wheelSpeed, topSpeed);
    if (rpm > shiftUpRPM && gear_ < gears - 1)
        ShiftUp();
    else if (rpm < shiftDownRPM && gear_ > 0)
        ShiftDown();
}

void Gearbox::ShiftUp() { Select(std::min(gear_ + 1, std::max(gears, 1) - 1)); }

void Gearbox::ShiftDown() { Select(std::max(gear_ - 1, kReverse)); }

void Gearbox::Select(int gear) {
    if (gear == gear_) return;
    gear_ = gear;
    sinceShift_ = 0.0f;
}

}  // namespace vehicle
