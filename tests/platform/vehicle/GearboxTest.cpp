#include <gtest/gtest.h>

#include <algorithm>

#include "platform/vehicle/Gearbox.h"

using vehicle::Gearbox;

namespace {

TEST(Gearbox, TheLeverRunsReverseNeutralAndTheForwardGearsAndStaysAtEitherEnd) {
    Gearbox box;
    ASSERT_EQ(box.gear(), 0);
    const int down[] = {Gearbox::kNeutral, Gearbox::kReverse, Gearbox::kReverse};
    for (int expected : down) {
        box.ShiftDown();
        EXPECT_EQ(box.gear(), expected);
    }
    const int up[] = {Gearbox::kNeutral, 0, 1, 2, 3, 4, 5, 5};
    for (int expected : up) {
        box.ShiftUp();
        EXPECT_EQ(box.gear(), expected);
    }
    box.SelectNeutral();
    EXPECT_EQ(box.TorqueFactor(), 0.0f);
    EXPECT_FLOAT_EQ(box.Rpm(80.0f, 140.0f, 0.5f), box.idleRPM + (box.maxRPM - box.idleRPM) * 0.5f)
        << "revs with the throttle alone";
}

// A car gathering speed steadily at a given throttle: the highest rpm the engine turned below top
// gear, and the lowest it was let down to in gear once the car slows again.
struct Sweep {
    float highest = 0.0f, lowest = 1e9f;
};
Sweep SweepAt(float throttle) {
    Gearbox box;
    const float top = 140.0f, step = 0.02f;
    Sweep s;
    for (float v = 0.0f; v <= top; v += 0.05f) {
        box.ShiftAutomatically(v, top, throttle, step);
        if (box.gear() < box.gears - 1) s.highest = std::max(s.highest, box.Rpm(v, top));
    }
    for (float v = top; v >= 5.0f; v -= 0.05f) {
        box.ShiftAutomatically(v, top, throttle, step);
        if (box.gear() > 0) s.lowest = std::min(s.lowest, box.Rpm(v, top));
    }
    return s;
}

TEST(Gearbox, TheAutomaticHoldsGearsFlatOutAndChangesUpEarlyAtALightThrottle) {
    struct Case {
        float throttle, upTo, downTo;
    };
    const Gearbox box;
    const Case cases[] = {
        {1.0f, box.shiftUpRPM, box.shiftDownRPM},
        {0.0f, box.economyShiftUpRPM, box.economyShiftDownRPM},
        {0.5f, (box.shiftUpRPM + box.economyShiftUpRPM) / 2, (box.shiftDownRPM + box.economyShiftDownRPM) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "throttle " << c.throttle);
        const Sweep s = SweepAt(c.throttle);
        // At the shift points, within what the speed changes through the shift delay.
        EXPECT_NEAR(s.highest, c.upTo, 200.0f);
        EXPECT_NEAR(s.lowest, c.downTo, 200.0f);
    }
    EXPECT_LT(box.shiftUpRPM, box.maxRPM) << "flat out it changes up before the limiter";
}

}  // namespace
