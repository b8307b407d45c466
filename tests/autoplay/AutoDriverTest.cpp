/*
 * Drives a simulated car over flat ground with the scripted driver and checks where it ends up,
 * what it logs and which events it raises. The fixture builds the ground, the driving screens, the
 * car, the keeper and the driver in one scene, then lets time run before a test body starts. A
 * test places obstacles or alters the car's state, gives a target or a route, and advances the
 * virtual clock. Results are then read from the car's body, the driver's state and counters, the
 * captured log and the stored fuel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/AutoDriver.h"
#include "autoplay/DrivingScreens.h"
#include "autoplay/ScreenKeeper.h"
#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "driving/FuelManager.h"
#include "driving/GameManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VirtualClock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DriveInput.h"
#include "platform/vehicle/PlayerDriveInput.h"
#include "scenes/driving/DrivingHudBuilder.h"
#include "scenes/driving/DrivingSceneContext.h"
#include "scenes/driving/FuelScreensBuilder.h"
#include "support/EngineHands.h"
#include "support/GameTest.h"

using autoplay::AutoDriver;
using engine::GameObject;
using engine::Vector3;

namespace {

// Flat ground, the player's car at the origin facing +z, the driving screen's engine buttons,
// pause menu and fuel side with the player's controls reading the pad and the keys, and the
// driver driving and pressing through the engine's simulated input, a keeper beside it for the
// screens that come up by themselves.
class AutoDriverTest : public GameTest {
protected:
    AutoDriverTest() {
        // A fixed step of 0.02 makes 50 frames to a simulated second, so the time limits in the
        // tests don't depend on the machine's speed.
        engine.virtualClock()->SetFrameStep(0.02);
        GameObject* ground = Make("Ground");
        // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height the car
        // and walls are placed against.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<physics::BoxCollider>()->SetSize({1000, 1, 1000});
        ui::Widgets::MakeEventSystem();
        // The game manager goes into scene before the builders are handed it, and the driver below
        // takes scene.controls only after they have run.
        scene.gameManager = Make("GameManager")->AddComponent<GameManager>();
        scenes::DrivingHudBuilder::Build(scene, CarObject::CarClasses::A_Class);
        scenes::FuelScreensBuilder::Build(scene, {});
        Make("PlayerControls")->AddComponent<vehicle::PlayerDriveInput>();
        car = vehicle::CarBuilder::Build({})->GetComponent<vehicle::CarController>();
        car->transform()->SetPosition({0, 0.4f, 0});
        // The keeper and the driver share this one hand, so presses from both go through the same
        // simulated input.
        auto hand = test_support::EngineHands();
        auto* keeper = Make("Keeper")->AddComponent<autoplay::ScreenKeeper>();
        keeper->hand = hand;
        keeper->rules = autoplay::DrivingScreens::Rules(scene);
        driver = Make("Driver")->AddComponent<AutoDriver>();
        driver->controls = scene.controls;
        driver->hand = hand;
        driver->keeper = keeper;
        RunFor(1);
    }

    // The position is the wall's centre: at the default height of 3, y = 1.5 stands it on the
    // ground. The default shape lies across the z axis.
    GameObject* Wall(Vector3 at, Vector3 size = {20, 3, 1}) {
        GameObject* wall = Make("Wall");
        wall->transform()->SetPosition(at);
        wall->AddComponent<physics::BoxCollider>()->SetSize(size);
        return wall;
    }
    int LinesStarting(const engine::LogCapture& log, const std::string& start) const {
        int n = 0;
        // Searching backwards from position 0 can match only at the very start, so this counts
        // lines by prefix, whatever follows it.
        for (const std::string& line : log.Lines()) n += line.rfind(start, 0) == 0 ? 1 : 0;
        return n;
    }

    scenes::DrivingSceneContext scene;
    vehicle::CarController* car = nullptr;
    AutoDriver* driver = nullptr;
};

TEST_F(AutoDriverTest, ItDrivesToAPointAndStopsThere) {
    int arrivals = 0;
    driver->OnArrived.AddListener([&] { ++arrivals; });
    driver->DriveTo({60, 0, 120});
    ASSERT_TRUE(engine.RunUntil([&] { return driver->state() == AutoDriver::State::Arrived; }, 40.0));
    // Time goes on after the arrival so that a second arrival event, or a car that rolls on, would
    // show in the checks below.
    RunFor(4);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(car->speed(), 1.0f);
    const Vector3 at = car->transform()->position();
    // Height is left out of the distance, as the target lies at y = 0 and the car's own origin may
    // not.
    EXPECT_LT(Vector3(at.x - 60, 0, at.z - 120).magnitude(), driver->reachRadius + 4.0f);
}

TEST_F(AutoDriverTest, ARouteThatLoopsCountsItsLapsAndKeepsToItsPoints) {
    std::vector<Vector3> square;
    for (int i = 0; i < 40; ++i) {
        const float a = static_cast<float>(i) / 40.0f * 6.2831853f;
        // The centre is (0, 0, 80) and the radius 80: i = 0 gives the origin, i = 10 gives (80, 0,
        // 80) and i = 20 gives (0, 0, 160).
        square.push_back({80.0f * std::sin(a), 0, 80.0f - 80.0f * std::cos(a)});  // a circle through the car
    }
    std::vector<int> laps;
    driver->OnLap.AddListener([&](int lap) { laps.push_back(lap); });
    driver->cruiseSpeed = 60.0f;
    driver->FollowRoute(square, true);
    ASSERT_TRUE(engine.RunUntil([&] { return laps.size() == 2; }, 120.0));
    EXPECT_EQ(laps, (std::vector<int>{1, 2}));
    const Vector3 at = car->transform()->position();
    // Taking the centre's 80 off z makes this the car's distance from the middle of the circle,
    // which must be within 4 of the radius.
    EXPECT_NEAR(Vector3(at.x, 0, at.z - 80).magnitude(), 80.0f, 4.0f);
    EXPECT_EQ(driver->recoveries(), 0);
}

TEST_F(AutoDriverTest, AStuckCarBacksUpThenIsResetAndInTheEndTheDriverGivesUp) {
    // Boxed in: walls ahead, behind and on both sides, the target beyond the one ahead.
    Wall({0, 1.5f, 4});
    // With walls 1 thick, the inner faces are at z = ±3.5 and x = ±2.5, a pen 7 long and 5 wide
    // with the car in the middle.
    Wall({0, 1.5f, -4});
    Wall({3, 1.5f, 0}, {1, 3, 20});
    Wall({-3, 1.5f, 0}, {1, 3, 20});
    engine::LogCapture log;
    int stranded = 0;
    driver->OnStranded.AddListener([&] { ++stranded; });
    driver->DriveTo({0, 0, 200});
    ASSERT_TRUE(engine.RunUntil([&] { return driver->state() == AutoDriver::State::Stranded; }, 120.0));
    EXPECT_EQ(stranded, 1);
    EXPECT_GE(log.Count("Autoplay: the car is stuck; backing up"), 2);
    EXPECT_GE(log.Count("Autoplay: the car is still stuck; putting it back on its wheels"), 2);
    EXPECT_EQ(log.Count("Autoplay: the car cannot be got free"), 1);
    // The total is exact while the two kinds of attempt above have only lower bounds, so a change
    // to the number of tries before giving up must be matched here.
    EXPECT_EQ(driver->recoveries(), 6);
    RunFor(2);
    EXPECT_EQ(vehicle::DriveInput::Player().throttle, 0.0f);  // it holds the car
}

TEST_F(AutoDriverTest, ACarOnItsSideIsPutBackOnItsWheels) {
    car->rigidbody()->SetRotation(engine::Quaternion::Euler(0, 0, 90));
    // A quarter turn about z stands the car's width upright, so the body is also raised from 0.4
    // to 1.2.
    car->rigidbody()->SetPosition({0, 1.2f, 0});
    engine::LogCapture log;
    driver->DriveTo({0, 0, 300});
    RunFor(4);
    EXPECT_EQ(log.Count("Autoplay: the car is lying over; putting it back on its wheels"), 1);
    // On its side the car has an up.y of about 0; above 0.95 it leans less than about 18 degrees.
    EXPECT_GT(car->transform()->up().y, 0.95f);
    RunFor(6);
    EXPECT_GT(car->transform()->position().z, 20.0f);  // and on its way
}

TEST_F(AutoDriverTest, ADryTankIsRefilledFromTheStockOrFromABoughtCanAndWithoutEitherThePlayerLeaves) {
    struct Case {
        int cans, coins;
        bool goesOn;
        int buyAttempts, cansAfter;
    };
    // Two cans: one is used, one is left and nothing is bought. No cans and 150 coins: one is
    // bought and used, leaving none. With 50 coins the purchase is still tried once, but the car
    // stays stopped.
    for (Case c : {Case{2, 0, true, 0, 1}, Case{0, 150, true, 1, 0}, Case{0, 50, false, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.cans) + " cans, " + std::to_string(c.coins) + " coins");
        PrefsStore::SetInt(PrefKeys::FUEL_KEY, c.cans);
        PrefsStore::SetInt(PrefKeys::MONEY_KEY, c.coins);
        // The cases share one scene, so the car is put back and halted; otherwise speed left from
        // the case before could satisfy the check for driving on.
        car->rigidbody()->SetPosition({0, 0.4f, 0});
        car->rigidbody()->SetVelocity(Vector3::zero());
        car->useFuel = true;
        car->fuelTankCapacity = 5.0f;
        // 0.3 of 5 is 6 %.
        car->fuelTank = 0.3f;  // under 7.5 %: the gauge stops the car at once
        driver->DriveTo({0, 0, 400});
        engine::LogCapture log;
        RunFor(5);
        EXPECT_EQ(LinesStarting(log, "Autoplay: no fuel cans left; buying one"), c.buyAttempts);
        EXPECT_EQ(scene.fuel->Gallons(), c.cansAfter);
        EXPECT_EQ(car->canControl, c.goesOn);
        EXPECT_EQ(scene.controls.outOfFuel->activeSelf(), !c.goesOn);
        if (c.goesOn) {
            EXPECT_GT(car->speed(), 10.0f);
        } else {
            // No ad button on this screen: the way out is the screen's GARAGE.
            EXPECT_TRUE(log.Contains("Autoplay: out of fuel with no fuel cans and no coins; back to the garage"));
        }
        // The screen is put away at the end of a case so that the next one's check sees only what
        // that case brought up.
        scene.controls.outOfFuel->SetActive(false);
    }
}

}  // namespace
