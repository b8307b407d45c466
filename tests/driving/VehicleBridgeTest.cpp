#include <gtest/gtest.h>

#include "driving/DriveCalculator.h"
#include "driving/VehicleBridge.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"
#include "support/GameTest.h"

using vehicle::CarController;

namespace {

class VehicleBridgeTest : public GameTest {
protected:
    DriveCalculator* counter = Make("DriveCalculator")->AddComponent<DriveCalculator>();
    VehicleBridge* bridge = Make("Bridge")->AddComponent<VehicleBridge>();

    static CarController* Car(bool ai) {
        return vehicle::CarBuilder::Build({.ai = ai})->GetComponent<CarController>();
    }
};

TEST_F(VehicleBridgeTest, ThePlayersCarIsTrackedAndAMissionsAiCarIsNot) {
    CarController* player = Car(false);
    EXPECT_EQ(counter->car, player);
    EXPECT_TRUE(counter->IsInvoking(&DriveCalculator::UpdateSpeed));
    Car(true);
    EXPECT_EQ(counter->car, player);
}

TEST_F(VehicleBridgeTest, TheSceneCounterIsFoundWhenNoneIsSetAndADisabledBridgeHearsNothing) {
    DriveCalculator* chosen = Make("Chosen")->AddComponent<DriveCalculator>();
    bridge->driveCalculator = chosen;
    CarController* first = Car(false);
    EXPECT_EQ(chosen->car, first);
    EXPECT_EQ(counter->car, nullptr);

    bridge->SetEnabled(false);
    Car(false);
    EXPECT_EQ(chosen->car, first);
    EXPECT_EQ(vehicle::CarController::Created.HandlerCount(), 0u);
}

}  // namespace
