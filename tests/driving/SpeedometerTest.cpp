/*
 * Checks the speed readout, which takes the active player car's speed, rounds it to whole km/h and
 * writes it to a label when there is something new to show. The first test runs real cars through
 * frames; the second calls the static conversion directly with edge values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "driving/Speedometer.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "platform/vehicle/VehicleTestSupport.h"

namespace {

class SpeedometerTest : public VehicleTest {
protected:
    ui::Text* label = ui::Widgets::MakeText(ui::Widgets::MakeCanvas()->transform(), "Speed");
    Speedometer* speedometer = Make("Speedometer")->AddComponent<Speedometer>();

    SpeedometerTest() { speedometer->speedText = label; }
};

TEST_F(SpeedometerTest, AMovingCarShowsItsSpeedAndAStillOneLeavesTheLabelAlone) {
    RunFrames(2);
    EXPECT_EQ(label->text, "0 KM/H") << "no player car yet";

    vehicle::CarController* car = Car({.name = "Mine"});
    RunFor(1.0);
    ASSERT_EQ(vehicle::VehicleSceneManager::Instance()->activePlayerVehicle(), car);
    EXPECT_EQ(label->text, "0 KM/H");
    // Standing still, the readout has nothing new to say: what is on the label stays.
    label->text = "untouched";
    RunFor(0.5);
    EXPECT_EQ(label->text, "untouched");

    Player().throttle = 1.0f;
    RunFor(4.0);
    // Makes sure the car is really moving, so the comparison below cannot pass on a label still at
    // zero.
    ASSERT_GT(car->speed(), 30.0f);
    EXPECT_EQ(label->text, std::to_string(std::lround(car->speed())) + " KM/H");

    // Another car taken over: its speed is the one shown.
    Player().throttle = 0.0f;
    vehicle::CarController* other = Car({.name = "Other"}, {20, 0.4f, 0});
    vehicle::VehicleSceneManager::Instance()->SetActivePlayerVehicle(other);
    RunFor(1.0);
    // The velocity is in metres per second: 25 * 3.6 = 90. Only one frame follows, leaving the car
    // little time to slow down.
    other->GetComponent<physics::RigidBody>()->SetVelocity({0, 0, 25.0f});  // 90 km/h
    RunFrames(1);
    EXPECT_EQ(label->text, std::to_string(std::lround(other->speed())) + " KM/H");
    EXPECT_NEAR(other->speed(), 90.0f, 3.0f);
}

TEST_F(SpeedometerTest, TheShownNumberIsTheNearestWholeKmh) {
    struct Case {
        float kmh;
        int shown;
    };
    // Halves round up (86.5 to 87), the sign is dropped (-12.6 to 13) and large values stop at
    // 999. Infinity gives 0 and not 999, so non-finite input has to be caught before the cap.
    for (Case c : {Case{0.4f, 0}, Case{86.5f, 87}, Case{139.49f, 139}, Case{-12.6f, 13}, Case{5000.0f, 999},
                   Case{std::numeric_limits<float>::quiet_NaN(), 0}, Case{std::numeric_limits<float>::infinity(), 0}}) {
        SCOPED_TRACE(c.kmh);
        EXPECT_EQ(Speedometer::Shown(c.kmh), c.shown);
    }
    EXPECT_EQ(Speedometer::Format(87), "87 KM/H");
}

}  // namespace
