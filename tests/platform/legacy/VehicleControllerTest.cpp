/*
 * Checks a controller that sits on the same object as the package's car and passes values on to
 * it. Power, top speed and brake settings reach the car while frames run, whereas Move writes to
 * the player's shared DriveInput at once.
 */
#include <gtest/gtest.h>

#include "platform/legacy/VehicleController.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DriveInput.h"
#include "support/GameTest.h"

namespace {

class VehicleControllerTest : public GameTest {
protected:
    // Declared first because the two members below are initialised from it, in this order.
    engine::GameObject* root = vehicle::CarBuilder::Build({.name = "Template car"});
    vehicle::CarController* car = root->GetComponent<vehicle::CarController>();
    legacy::VehicleController* controller = root->AddComponent<legacy::VehicleController>();
};

TEST_F(VehicleControllerTest, ItsPowerTopSpeedAndBrakesDriveThePackagesCar) {
    controller->enginePower = 1800.0f;
    controller->maxSpeed = 175.0f;
    controller->brakePower = 1300.0f;
    // The settings are plain fields, so the car gets them only when frames run.
    RunFor(0.1);
    EXPECT_FLOAT_EQ(car->engineTorque, 1800.0f);
    EXPECT_FLOAT_EQ(car->maxSpeed, 175.0f);
    EXPECT_FLOAT_EQ(car->brakeTorque, 1300.0f);
}

TEST_F(VehicleControllerTest, MoveHandsTheTemplatesControlsToThePlayersInput) {
    // A reference to the shared input, so it shows the result of both Move calls.
    const vehicle::DriveInput& in = vehicle::DriveInput::Player();
    // Steering of -2 is cut to -1, and the flag becomes a hand brake value of 1.
    controller->Move(0.6f, -2.0f, true);
    EXPECT_FLOAT_EQ(in.throttle, 0.6f);
    EXPECT_FLOAT_EQ(in.brake, 0.0f);
    EXPECT_FLOAT_EQ(in.steering, -1.0f);
    EXPECT_FLOAT_EQ(in.handBrake, 1.0f);
    controller->Move(-1.0f, 0.25f, false);  // backwards: the brake, which reverses from a standstill
    EXPECT_FLOAT_EQ(in.throttle, 0.0f);
    EXPECT_FLOAT_EQ(in.brake, 1.0f);
    EXPECT_FLOAT_EQ(in.steering, 0.25f);
    EXPECT_FLOAT_EQ(in.handBrake, 0.0f);
}

}  // namespace
