/*
 * Checks how car events reach the driving scene's other parts through the bridge. Building a car
 * is enough to hand a player's car to the speed counter, and a crash is enough to lower a chased
 * car's health and top speed; the tests do not call the bridge for either. The events are static
 * members of CarController, so subscriptions have to be removed when a bridge is disabled or a
 * test ends.
 */
#include <gtest/gtest.h>

#include "CrashTestSupport.h"
#include "driving/AiVehicleDamagable.h"
#include "driving/DriveCalculator.h"
#include "driving/HealthBar.h"
#include "driving/VehicleBridge.h"
#include "platform/engine/Debug.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"
#include "support/GameTest.h"

using vehicle::CarController;

namespace {

class VehicleBridgeTest : public GameTest {
protected:
    DriveCalculator* counter = Make("DriveCalculator")->AddComponent<DriveCalculator>();
    VehicleBridge* bridge = Make("Bridge")->AddComponent<VehicleBridge>();

    static CarController* Car(bool ai) { return vehicle::CarBuilder::Build({.ai = ai})->GetComponent<CarController>(); }
};

TEST_F(VehicleBridgeTest, ThePlayersCarIsTrackedAndAMissionsAiCarIsNot) {
    CarController* player = Car(false);
    EXPECT_EQ(counter->car, player);
    // Being tracked means more than the pointer being set: the counter's repeating speed update
    // has to be running too.
    EXPECT_TRUE(counter->IsInvoking(&DriveCalculator::UpdateSpeed));
    Car(true);
    EXPECT_EQ(counter->car, player);
}

TEST_F(VehicleBridgeTest, TheSceneCounterIsFoundWhenNoneIsSetAndADisabledBridgeHearsNothing) {
    // With two counters in the scene, the one set on the bridge wins and the other must stay
    // without a car.
    DriveCalculator* chosen = Make("Chosen")->AddComponent<DriveCalculator>();
    bridge->driveCalculator = chosen;
    CarController* first = Car(false);
    EXPECT_EQ(chosen->car, first);
    EXPECT_EQ(counter->car, nullptr);

    bridge->SetEnabled(false);
    Car(false);
    EXPECT_EQ(chosen->car, first);
    // No handler may remain on the static event, or a disabled bridge would still be called for
    // later cars.
    EXPECT_EQ(vehicle::CarController::Created.HandlerCount(), 0u);
}

// A chased AI car, its damage receiver and the chase's health bar, sent into a wall.
class VehicleBridgeDamageTest : public CrashTest {
protected:
    VehicleBridge* bridge = Make("Bridge")->AddComponent<VehicleBridge>();
    HealthBar* bar = Make("HealthBar")->AddComponent<HealthBar>();
    // The sum of the amounts reported with the dents. Expected losses are worked out from it, so
    // the test does not depend on how exactly the physics plays out the crash.
    float directness = 0.0f;
    int dents = 0;
    uint64_t watch = 0;

    void SetUp() override {
        watch = CarController::Damaged.Subscribe([this](CarController*, const physics::Collision&, float d) {
            directness += d;
            ++dents;
        });
    }
    // The handler captures this fixture, so it must be gone from the static event before the
    // fixture is destroyed.
    void TearDown() override { CarController::Damaged.Unsubscribe(watch); }
    CarController* ChasedCar() {
        CarController* car = Car({.ai = true, .aiMaximumSpeed = 80.0f});
        car->gameObject()->GetComponent<vehicle::AiCarController>()->SetEnabled(false);  // pushed, not driven
        car->gameObject()->AddComponent<AiVehicleDamagable>();
        return car;
    }
};

TEST_F(VehicleBridgeDamageTest, EachDentOfAChasedCarCostsItHealthAndTopSpeedOnce) {
    CarController* car = ChasedCar();
    Wall({0, 1, 15});
    engine::LogCapture log;
    DriveInto(car, 50.0f, 2.0);
    ASSERT_GE(dents, 1);
    int reported = 0;
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // test for the prefix.
    for (const std::string& line : log.Lines()) reported += line.rfind("Damage Force = ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(reported, dents);
    // A total directness of 1.5 would leave 100 - 3 = 97 health and a top speed of 80 - 7.5 =
    // 72.5. Handling a dent twice would double both losses.
    EXPECT_NEAR(bar->Health, 100.0f - 2.0f * directness, 1e-3f);
    EXPECT_NEAR(car->GetComponent<vehicle::AiCarController>()->maximumSpeed, 80.0f - 5.0f * directness, 1e-3f);
}

TEST_F(VehicleBridgeDamageTest, ACarWithoutAReceiverOrADisabledBridgeTakesNoDamage) {
    CarController* plain = Car({.ai = true});
    plain->gameObject()->GetComponent<vehicle::AiCarController>()->SetEnabled(false);
    Wall({0, 1, 15});
    DriveInto(plain, 50.0f, 2.0);
    // Without a dent, unchanged health would prove nothing.
    ASSERT_GE(dents, 1);
    EXPECT_FLOAT_EQ(bar->Health, 100.0f);

    bridge->SetEnabled(false);
    CarController* chased = ChasedCar();
    // Moved 40 units sideways with a wall of its own, clear of the first car and wall.
    chased->transform()->SetPosition({40, 0.4f, 0});
    Wall({40, 1, 15});
    DriveInto(chased, 50.0f, 2.0);
    EXPECT_FLOAT_EQ(bar->Health, 100.0f);
}

}  // namespace
