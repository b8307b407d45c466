/*
 * Checks how fuel burns and what an empty tank does to the engine. FuelledCar turns fuel use on
 * with a given tank and rate, then the tests run frames of 0.02 s and compare what is left with
 * the engine's rpm, either as one product at a steady idle or summed frame by frame while driving.
 */
#include <gtest/gtest.h>

#include "VehicleTestSupport.h"

using vehicle::CarController;

namespace {

class CarFuelTest : public VehicleTest {
protected:
    CarController* FuelledCar(float tank, float rate) {
        CarController* car = Car();
        car->useFuel = true;
        car->fuelTankCapacity = 10.0f;
        car->fuelTank = tank;
        car->fuelConsumptionRate = rate;
        return car;
    }
};

TEST_F(CarFuelTest, EachStepBurnsRpmOverTenThousandTimesTheRateTimesTheStep) {
    struct Case {
        float idle, rate;
        int steps;
    };
    for (Case c : {Case{800.0f, 0.15f, 500}, Case{3000.0f, 1.0f, 120}}) {
        CarController* car = FuelledCar(10.0f, c.rate);
        car->gearbox.idleRPM = c.idle;
        // Lets the engine take up the new idle speed before the starting level is read.
        RunFrames(1);
        const float start = car->fuelTank;
        RunFrames(c.steps);  // standing, the engine at idle
        EXPECT_NEAR(car->engineRPM(), c.idle, 1.0f);
        // For the first case 500 * 800 / 10000 * 0.15 * 0.02 gives 0.12, for the second 120 * 3000
        // / 10000 * 1 * 0.02 gives 0.72.
        EXPECT_NEAR(start - car->fuelTank, c.steps * c.idle / 10000.0f * c.rate * 0.02f, 1e-3f) << c.idle;
        engine::Object::DestroyImmediate(car->gameObject());
    }
}

TEST_F(CarFuelTest, WhileDrivingTheTankFollowsTheEngineSpeedStepByStep) {
    CarController* car = FuelledCar(10.0f, 0.15f);
    RunFrames(50);
    Player().throttle = 1.0f;
    double expected = car->fuelTank;
    for (int i = 0; i < 500; ++i) {
        RunFrames(1);
        // The rpm changes from frame to frame, so the expected burn is summed one step at a time.
        expected -= car->engineRPM() / 10000.0 * 0.15 * 0.02;
    }
    EXPECT_GT(car->engineRPM(), 3000.0f);
    EXPECT_NEAR(car->fuelTank, expected, 1e-4);
}

TEST_F(CarFuelTest, TheTankNeverGoesBelowEmptyAndAnEmptyTankStopsTheEngine) {
    CarController* car = FuelledCar(0.001f, 1.0f);
    RunFrames(100);
    EXPECT_EQ(car->fuelTank, 0.0f);
    EXPECT_FALSE(car->engineRunning);
    car->StartEngine();
    EXPECT_FALSE(car->engineRunning);
    // Refilling does not restart the engine by itself; StartEngine has to be called again.
    car->fuelTank = 1.0f;
    car->StartEngine();
    EXPECT_TRUE(car->engineRunning);
}

TEST_F(CarFuelTest, NothingBurnsWithFuelUseOffOrTheEngineStopped) {
    CarController* off = FuelledCar(5.0f, 1.0f);
    off->useFuel = false;
    CarController* stopped = FuelledCar(5.0f, 1.0f);
    // Moved aside so that the two cars do not stand in one another.
    stopped->transform()->SetPosition({10, 0.4f, 0});
    stopped->KillEngine();
    RunFrames(100);
    EXPECT_EQ(off->fuelTank, 5.0f);
    EXPECT_EQ(stopped->fuelTank, 5.0f);
}

}  // namespace
