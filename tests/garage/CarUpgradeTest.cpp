/*
 * Checks how stored upgrade levels become a car's driving values. A test stores levels, builds a
 * car with CarUpgrade on it for the selected index, runs one frame, and reads the fields of the
 * CarController. The order matters: the selection and levels must be stored, and the component
 * tuned, before the car starts up.
 */
#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "garage/CarUpgrade.h"
#include "platform/engine/AwakeBatch.h"
#include "platform/vehicle/CarBuilder.h"
#include "support/GameTest.h"

namespace {

class CarUpgradeTest : public GameTest {
protected:
    // A car as the driving scene starts it, tuned for the selected car `car`.
    vehicle::CarController* StartCar(int car, void (*tune)(CarUpgrade&) = nullptr, float nitroUse = 25.0f) {
        PrefsStore::SetInt(PrefKeys::CURRENT_CAR_KEY, car);
        // Holds back the start-up of the new components until this function returns. That way the
        // nitro use set on the controller and the changes made by `tune` are in place when
        // CarUpgrade reads them.
        engine::AwakeBatch batch;
        engine::GameObject* root = vehicle::CarBuilder::Build({.name = "Rex"});
        auto* controller = root->GetComponent<vehicle::CarController>();
        controller->nitroConsumption = nitroUse;
        auto* upgrade = root->AddComponent<CarUpgrade>();
        if (tune) tune(*upgrade);
        return controller;
    }
};

TEST_F(CarUpgradeTest, WithNoStoredLevelsACarDrivesOnItsBasicValuesWithAFiveAndAHalfTank) {
    vehicle::CarController* car = StartCar(0, nullptr, 40.0f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(car->maxSpeed, 140.0f);
    EXPECT_FLOAT_EQ(car->engineTorque, 1000.0f);
    EXPECT_FLOAT_EQ(car->brakeTorque, 1000.0f);
    EXPECT_FLOAT_EQ(car->nitroConsumption, 40.0f);
    EXPECT_TRUE(car->useFuel);
    EXPECT_FLOAT_EQ(car->fuelConsumptionRate, 0.15f);
    EXPECT_FLOAT_EQ(car->fuelTankCapacity, 5.5f);  // the tank the car comes with
    // The engine already burns fuel in the first frame, so the tank is checked against a narrow
    // range and not an exact value.
    EXPECT_LE(car->fuelTank, 5.5f);
    EXPECT_GT(car->fuelTank, 5.4f);
}

TEST_F(CarUpgradeTest, TheSelectedCarsLevelsTurnIntoItsDrivingValues) {
    struct Case {
        const char* what;
        const char* key;
        int level;
        void (*tune)(CarUpgrade&);
        float expected;
        // A pointer to member, so one loop can read a different controller field for each case.
        float vehicle::CarController::*value;
    };
    // Speed is 140 plus 20 a level, so level 3 gives 200; the extra tenth makes the step 22 and
    // gives 206. Torque works alike: 1000 + 4 * 110 = 1440. The tank is 5.5 plus 0.5 a level.
    // Levels are held to 0 to 10, so a stored 14 gives 140 + 10 * 20 = 340.
    const Case cases[] = {
        {"speed 3", "Speed2", 3, nullptr, 200.0f, &vehicle::CarController::maxSpeed},
        {"speed 3 with the extra tenth", "Speed2", 3, [](CarUpgrade& u) { u.ExtraSpeedUpgrade = true; }, 206.0f,
         &vehicle::CarController::maxSpeed},
        {"engine 4 with the extra tenth", "Engine2", 4, [](CarUpgrade& u) { u.ExtraTorqueUpgrade = true; }, 1440.0f,
         &vehicle::CarController::engineTorque},
        {"brake 2 on a car of its own", "Brake2", 2,
         [](CarUpgrade& u) {
             u.BasicForce = 1500.0f;
             u.UpgradeForceFactor = 50.0f;
         },
         1600.0f, &vehicle::CarController::brakeTorque},
        {"nitro 5", "Nitro2", 5, nullptr, 90.0f, &vehicle::CarController::nitroConsumption},
        {"fuel tank 4", "FuelTank2", 4, nullptr, 7.5f, &vehicle::CarController::fuelTankCapacity},
        {"fuel tank 0, as the car comes", "FuelTank2", 0, nullptr, 5.5f, &vehicle::CarController::fuelTankCapacity},
        {"fuel tank 1, the first bought", "FuelTank2", 1, nullptr, 6.0f, &vehicle::CarController::fuelTankCapacity},
        {"a negative fuel tank reads as 0", "FuelTank2", -20, nullptr, 5.5f, &vehicle::CarController::fuelTankCapacity},
        {"a negative speed reads as 0", "Speed2", -10, nullptr, 140.0f, &vehicle::CarController::maxSpeed},
        {"a speed past the top reads as 10", "Speed2", 14, nullptr, 340.0f, &vehicle::CarController::maxSpeed},
        {"another car's level", "Speed1", 3, nullptr, 140.0f, &vehicle::CarController::maxSpeed},
    };
    for (const Case& c : cases) {
        // Fresh storage for each case, or a level stored by an earlier one would still count. It
        // has to be installed before the level is written.
        storage = std::make_shared<prefs::MemoryStorage>();
        prefs::PlayerPrefs::Install(storage);
        PrefsStore::SetInt(c.key, c.level);
        // Car 2 is selected, so keys ending in 2 apply and the level under \"Speed1\" must be
        // ignored.
        vehicle::CarController* car = StartCar(2, c.tune, 100.0f);
        RunFrames(1);
        EXPECT_FLOAT_EQ(car->*c.value, c.expected) << c.what;
        // Destroyed at once, so the car is not still in the scene when the next case builds its
        // own.
        engine::Object::DestroyImmediate(car->gameObject());
    }
}

TEST_F(CarUpgradeTest, ATankFilledAtStartIsFull) {
    PrefsStore::SetInt("FuelTank0", 4);
    // Level 4 raises the capacity to 5.5 + 4 * 0.5 = 7.5, and the tank has to be filled to that
    // and not to the 5.5 it came with.
    vehicle::CarController* car = StartCar(0);
    RunFrames(1);
    EXPECT_LE(car->fuelTank, 7.5f);
    EXPECT_GT(car->fuelTank, 7.4f);  // at most a step's burn below full
}

}  // namespace
