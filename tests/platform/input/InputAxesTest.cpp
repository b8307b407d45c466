/*
 * Checks how held keys become axis values and how tilt and gyroscope readings reach Input. Each
 * device test changes the simulated device through sim, runs frames so that the input phase picks
 * the change up, and then reads Input. GetAxisRaw jumps straight to -1, 0 or 1, while GetAxis
 * moves towards that value over several frames, so the amount of time run before a read matters.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Quaternion.h"

using input::Input;
using input::KeyCode;

namespace {

class InputAxesTest : public InputTest {};

TEST_F(InputAxesTest, AKeyboardAxisEasesToItsRawValueAndBackToZero) {
    sim.PressKey(KeyCode::RightArrow);
    RunFrames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    RunFor(0.1);
    float rising = Input::GetAxis("Horizontal");
    // The axis moves by 3 per second, or 0.05 in a frame of 1/60 s. One frame and 0.1 s give about
    // 0.35, and another 0.3 s would pass 1, where the value stops.
    EXPECT_GT(rising, 0.2f);
    EXPECT_LT(rising, 0.5f);
    RunFor(0.3);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    sim.ReleaseKey(KeyCode::RightArrow);
    RunFrames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    // At the same rate one frame takes it down to 0.95, and the 0.35 s after that are enough to
    // reach zero.
    EXPECT_GT(Input::GetAxis("Horizontal"), 0.9f);
    RunFor(0.35);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputAxesTest, TurningTheOtherWaySnapsThroughZero) {
    sim.PressKey(KeyCode::D);
    RunFor(0.5);
    sim.ReleaseKey(KeyCode::D);
    sim.PressKey(KeyCode::A);
    RunFrames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    // Without the snap the value would still be near 0.95 after this frame. It starts again from
    // zero instead and takes one step of 3/60 the other way.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f / 60.0f, 1e-4f);
}

TEST_F(InputAxesTest, EachAxisReadsItsOwnKeysAndOppositeKeysCancel) {
    struct Case {
        KeyCode key;
        const char* axis;
        float raw;
    };
    const Case cases[] = {
        {KeyCode::UpArrow, "Vertical", 1},      {KeyCode::W, "Vertical", 1},
        {KeyCode::DownArrow, "Vertical", -1},   {KeyCode::S, "Vertical", -1},
        {KeyCode::LeftArrow, "Horizontal", -1}, {KeyCode::D, "Horizontal", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        sim.PressKey(c.key);
        RunFrames(1);
        EXPECT_EQ(Input::GetAxisRaw(c.axis), c.raw);
        EXPECT_EQ(Input::GetAxisRaw(std::string(c.axis) == "Vertical" ? "Horizontal" : "Vertical"), 0.0f);
        // Released and run for a frame, so that this key doesn't add to the next case.
        sim.ReleaseKey(c.key);
        RunFrames(1);
    }
    sim.PressKey(KeyCode::UpArrow);
    // An arrow and a letter are held together, so cancelling has to work across the two key pairs
    // of an axis.
    sim.PressKey(KeyCode::S);
    RunFor(0.5);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(InputAxesTest, AnUnknownAxisReadsZeroAndIsReportedOnce) {
    // Must exist before the first read, which is the one that logs. The count of 1 covers both
    // GetAxis and GetAxisRaw.
    engine::LogCapture logs;
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0.0f);
    EXPECT_EQ(logs.Count("Input axis \"Jump\" is not set up"), 1);
}

TEST_F(InputAxesTest, TiltAndGyroscopeFollowTheDevice) {
    RunFrames(1);
    EXPECT_EQ(Input::acceleration(), (engine::Vector3{0, 0, -1}));  // lying flat
    sim.SetAcceleration({0.4f, -0.2f, -0.9f});
    EXPECT_EQ(Input::acceleration().x, 0.0f);  // read in the next input phase
    RunFrames(1);
    EXPECT_EQ(Input::acceleration(), (engine::Vector3{0.4f, -0.2f, -0.9f}));

    engine::Quaternion turned = engine::Quaternion::Euler(0, 90, 0);
    sim.SetGyroscope(true, turned);
    RunFrames(1);
    EXPECT_FALSE(Input::gyro().enabled());
    EXPECT_EQ(Input::gyro().attitude(), engine::Quaternion::identity());
    // Enabling shows the attitude at once, with no frame run in between.
    Input::gyro().SetEnabled(true);
    EXPECT_EQ(Input::gyro().attitude(), turned);

    sim.SetGyroscope(false);
    RunFrames(1);
    EXPECT_EQ(Input::gyro().attitude(), engine::Quaternion::identity());
}

}  // namespace
