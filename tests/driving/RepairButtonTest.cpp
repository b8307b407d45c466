/*
 * Checks the button offered after a crash. The player collision event shows it, and Repair() hides
 * it and asks the active player car to mend itself, which happens in a later frame. Without an
 * active car only the hiding remains.
 */
#include <gtest/gtest.h>

#include "CrashTestSupport.h"
#include "driving/RepairButton.h"
#include "platform/physics/Collision.h"
#include "platform/vehicle/VehicleSceneManager.h"

namespace {

class RepairButtonTest : public CrashTest {
protected:
    engine::GameObject* buttonUI = Make("RepairButtonUI");
    RepairButton* repair = Make("Repair")->AddComponent<RepairButton>();

    void SetUp() override {
        buttonUI->SetActive(false);
        repair->RepairButtonUI = buttonUI;
    }
};

TEST_F(RepairButtonTest, ACrashOffersTheRepairAndPressingItMendsTheCar) {
    vehicle::CarController* car = Car();
    Wall({0, 1, 15});
    RunFrames(1);
    EXPECT_FALSE(buttonUI->activeSelf());  // driving about is no crash

    DriveInto(car, 40.0f, 2);
    ASSERT_TRUE(buttonUI->activeSelf());
    ASSERT_FALSE(car->dents().empty());

    repair->Repair();
    EXPECT_FALSE(buttonUI->activeSelf());
    // The flag is only a request: the dents are checked after the next frame, when the car has
    // acted on it.
    EXPECT_TRUE(car->repairNow);
    RunFrames(1);
    EXPECT_TRUE(car->dents().empty());
}

TEST_F(RepairButtonTest, WithoutAnActiveCarTheRepairOnlyHidesTheButton) {
    buttonUI->SetActive(true);
    repair->Repair();
    EXPECT_FALSE(buttonUI->activeSelf());

    vehicle::CarController* parked = Car({.name = "Parked"}, {50, 0.4f, 0});
    // Leaves the parked car in the scene but with no car active, so there is nothing for the
    // repair to act on.
    vehicle::VehicleSceneManager::Instance()->SetActivePlayerVehicle(nullptr);
    buttonUI->SetActive(true);
    repair->Repair();
    EXPECT_FALSE(buttonUI->activeSelf());
    EXPECT_FALSE(parked->repairNow);  // a car the player does not drive is not touched
}

TEST_F(RepairButtonTest, ItListensForCrashesOnlyWhileEnabled) {
    const physics::Collision crash;
    repair->SetEnabled(false);
    // The event carries a null car, so the listener must show the button without looking at it.
    vehicle::CarController::PlayerCollision.Raise(nullptr, crash);
    EXPECT_FALSE(buttonUI->activeSelf());

    repair->SetEnabled(true);
    vehicle::CarController::PlayerCollision.Raise(nullptr, crash);
    EXPECT_TRUE(buttonUI->activeSelf());
}

}  // namespace
