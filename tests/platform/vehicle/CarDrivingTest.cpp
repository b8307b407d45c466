/*
 * Drives whole cars through simulated frames and checks the speed, gear, rpm, heading and nitro
 * that come out. A typical test builds a car with Car(), lets it settle, writes the shared
 * Player() controls, advances the simulation with Seconds() or RunFrames(), and then reads the
 * controller, its wheels and its transform. The loops count 50 frames as one second. Controls keep
 * their values until written again and do not belong to a car, so a test that builds several cars
 * releases them and destroys the old car before the next one settles. VehicleSettings is shared as
 * well, and some tests switch it while a car is already moving.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "VehicleTestSupport.h"
#include "platform/engine/Mathf.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "platform/vehicle/VehicleSettings.h"

using engine::Vector3;
using vehicle::CarController;
using vehicle::CarDefinition;
using vehicle::VehicleSettings;

namespace {

class CarDrivingTest : public VehicleTest {
protected:
    // Runs the car for `seconds`; returns the highest speed it showed.
    float Drive(CarController* car, double seconds) {
        float highest = 0.0f;
        // Speed is sampled after every frame because a brief overshoot would be gone by the end of
        // the run. 35 seconds make 1750 samples.
        for (int i = 0; i < static_cast<int>(seconds * 50.0); ++i) {
            RunFrames(1);
            highest = std::max(highest, car->speed());
        }
        return highest;
    }
    // Yaw in degrees. It wraps around at a full turn, so callers compare two headings with
    // DeltaAngle and not by subtraction.
    static float Heading(const CarController* car) { return car->transform()->eulerAngles().y; }
};

TEST_F(CarDrivingTest, ABuiltCarSettlesOnItsWheelsIdlingAndBecomesThePlayersCar) {
    CarController* car = Car();
    Seconds(2);
    for (const auto& w : car->wheels) EXPECT_TRUE(w.collider->isGrounded());
    EXPECT_LT(car->speed(), 0.1f);
    EXPECT_EQ(car->currentGear(), 0);
    EXPECT_NEAR(car->engineRPM(), car->gearbox.idleRPM, 1.0f);
    // The shell rides clear of the ground on its suspension.
    EXPECT_GT(car->transform()->position().y, 0.15f);
    EXPECT_EQ(vehicle::VehicleSceneManager::Instance()->activePlayerVehicle(), car);
    EXPECT_FALSE(car->isAi());
}

TEST_F(CarDrivingTest, FullThrottleOnFlatGroundReachesTheTopSpeedAndNoMore) {
    struct Case {
        float maxSpeed, engineTorque;
    };
    for (Case c : {Case{140.0f, 1000.0f}, Case{90.0f, 600.0f}}) {
        CarController* car = Car(CarDefinition{.maxSpeed = c.maxSpeed, .engineTorque = c.engineTorque});
        Seconds(1);
        Player().throttle = 1.0f;
        const float highest = Drive(car, 35);
        // The peak and the final speed are bounded separately. For 140 km/h no frame may show more
        // than 140.05, and the car must still be doing at least 139.5 when the run ends.
        EXPECT_LE(highest, c.maxSpeed + 0.05f) << c.maxSpeed;
        EXPECT_GE(car->speed(), c.maxSpeed - 0.5f) << c.maxSpeed;
        EXPECT_NEAR(car->transform()->position().x, 0.0f, 1.0f) << "it drives straight";
        // The throttle outlives the car. Left at 1, it would drive the next car away during the
        // second meant for settling.
        Player().Release();
        engine::Object::DestroyImmediate(car->gameObject());
    }
}

// From a stock car to a fully upgraded one: the car stays on the road at every speed and its top
// speed is where it ends up, not somewhere short of it.
TEST_F(CarDrivingTest, EveryTopSpeedIsReachedOnAllFourWheelsAndNotPassed) {
    struct Case {
        float maxSpeed, engineTorque;
    };
    // A runway long enough for 90 s at full speed.
    engine::GameObject* runway = Make("Runway");
    runway->transform()->SetPosition({0, -0.5f, 5000});
    // One unit thick and centred at y = -0.5, the box has its top at y = 0. Along z it spans -1000
    // to 11000; 90 s at 413 km/h (about 114.7 m/s) covers some 10,300 m, so even the fastest car
    // does not run off the end.
    runway->AddComponent<physics::BoxCollider>()->SetSize({400, 1, 12000});
    for (Case c : {Case{140.0f, 1000.0f}, Case{260.0f, 1900.0f}, Case{340.0f, 2500.0f}, Case{413.0f, 2980.0f}}) {
        SCOPED_TRACE(testing::Message() << c.maxSpeed << " km/h");
        CarController* car = Car(CarDefinition{.maxSpeed = c.maxSpeed, .engineTorque = c.engineTorque});
        Seconds(2);
        // Taken after the springs have settled and before any throttle, as the reference for the
        // height check at full speed.
        const float rideHeight = car->transform()->position().y;
        Player().throttle = 1.0f;
        int airborne = 0;
        float highest = 0.0f;
        double reachedAt = -1.0;
        for (int i = 0; i < 90 * 50; ++i) {
            RunFrames(1);
            highest = std::max(highest, car->speed());
            // Records only the first frame within 1 km/h of the top speed. The start value of -1
            // stands for not reached, since a real time can be as low as 0.
            if (reachedAt < 0.0 && car->speed() >= c.maxSpeed - 1.0f) reachedAt = i / 50.0;
            // Adds 1 for a frame in which no wheel touches the ground. A single grounded wheel is
            // enough for the frame not to count, so this detects a car that has left the road, not
            // one lifting a wheel.
            airborne += std::none_of(car->wheels.begin(), car->wheels.end(),
                                     [](const vehicle::CarWheel& w) { return w.collider->isGrounded(); });
        }
        EXPECT_EQ(airborne, 0);
        EXPECT_GE(reachedAt, 0.0) << "highest " << highest;
        EXPECT_LE(highest, c.maxSpeed + 0.1f);
        EXPECT_GE(car->speed(), c.maxSpeed - 1.0f);
        // Speed alone does not lift the body off its springs.
        EXPECT_NEAR(car->transform()->position().y, rideHeight, 0.01f);
        Player().Release();
        engine::Object::DestroyImmediate(car->gameObject());
    }
}

TEST_F(CarDrivingTest, TheAutomaticGearboxShiftsUpAsTheCarGathersSpeedAndManualGearsWaitForTheDriver) {
    CarController* car = Car();
    Seconds(1);
    Player().throttle = 1.0f;
    int gear = car->currentGear();
    for (int i = 0; i < 20 * 50; ++i) {
        RunFrames(1);
        // The gear is compared with that of the previous frame, so a short drop followed by a new
        // upshift is caught too.
        ASSERT_GE(car->currentGear(), gear) << "never down while accelerating";
        gear = car->currentGear();
    }
    // Gears are numbered from 0, which makes gears - 1 the top one.
    EXPECT_EQ(gear, car->gearbox.gears - 1);

    // Manual: the gear stays while the car slows, and moves only when the driver shifts.
    VehicleSettings::Get().automaticGear = false;
    Player().Release();
    Player().brake = 1.0f;
    Seconds(2);
    // The car must still be rolling here, otherwise the unchanged gear would say nothing about how
    // manual gears behave while slowing down.
    ASSERT_GT(car->speed(), 20.0f);
    EXPECT_EQ(car->currentGear(), gear);
    car->ShiftDown();
    EXPECT_EQ(car->currentGear(), gear - 1);
    car->ShiftUp();
    car->ShiftUp();  // already at the top
    EXPECT_EQ(car->currentGear(), gear);
    // Jumps straight to first without stepping through the gears between, while the car keeps its
    // speed. That leaves it rolling forwards for the two downshifts that follow.
    car->gearbox.SelectFirst();
    car->ShiftDown();  // below first is neutral
    EXPECT_EQ(car->currentGear(), vehicle::Gearbox::kNeutral);
    car->ShiftDown();  // and no reverse while rolling forwards
    EXPECT_EQ(car->currentGear(), vehicle::Gearbox::kNeutral);
}

// Seconds from a standstill to 100 km/h at full throttle; with `shiftAtLimiter` the driver shifts
// up each time the engine meets its limiter, as manual gears need.
class CarGearsTest : public CarDrivingTest {
protected:
    // Returns -1 if 100 km/h is not reached within 30 s. Frame i ends at (i + 1) / 50 s, so a car
    // that gets there in the frame with i = 299 took 6.0 s.
    double ZeroToHundred(bool shiftAtLimiter) {
        CarController* car = Car();
        Seconds(1);
        Player().throttle = 1.0f;
        double seconds = -1.0;
        for (int i = 0; i < 30 * 50 && seconds < 0.0; ++i) {
            RunFrames(1);
            if (car->forwardSpeed() >= 100.0f) seconds = (i + 1) / 50.0;
            // The margin of 50 rpm triggers the shift just short of the limiter, so it does not
            // depend on the rpm hitting the limit exactly.
            if (shiftAtLimiter && car->engineRPM() >= car->gearbox.maxRPM - 50.0f) car->ShiftUp();
        }
        Player().Release();
        engine::Object::DestroyImmediate(car->gameObject());
        return seconds;
    }
};

TEST_F(CarGearsTest, ManualGearsShiftedAtTheLimiterKeepPaceWithTheAutomatic) {
    const double automatic = ZeroToHundred(false);
    VehicleSettings::Get().automaticGear = false;
    VehicleSettings::Get().automaticReverse = false;
    const double manual = ZeroToHundred(true);
    // Rules out the -1 of a failed run before the times are compared. The tolerance is a share of
    // the automatic's time: 6 s would allow 0.3 s either way.
    ASSERT_GT(automatic, 0.0);
    ASSERT_GT(manual, 0.0);
    EXPECT_NEAR(manual, automatic, automatic * 0.05) << "manual " << manual << " s, automatic " << automatic << " s";
}

TEST_F(CarGearsTest, InManualTheLimiterHoldsTheGearNeutralCoastsAndTheDriverPutsInReverse) {
    VehicleSettings::Get().automaticGear = false;
    VehicleSettings::Get().automaticReverse = false;
    CarController* car = Car();
    Seconds(1);
    Player().throttle = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 8 * 50; ++i) {
        RunFrames(1);
        highest = std::max(highest, car->forwardSpeed());
    }
    // First gear, on the limiter: no faster than the engine's top rpm allows in it.
    const float limiter = car->gearbox.LimiterSpeed(car->maxSpeed);
    EXPECT_EQ(car->currentGear(), 0);
    EXPECT_LE(highest, limiter + 0.5f);
    EXPECT_GT(car->forwardSpeed(), limiter - 2.0f);
    EXPECT_NEAR(car->engineRPM(), car->gearbox.maxRPM, 100.0f);
    car->ShiftUp();
    Seconds(3);
    EXPECT_GT(car->forwardSpeed(), limiter + 5.0f) << "second gear pulls on";

    // Neutral: the engine revs with the throttle and the car only rolls.
    car->ShiftDown();
    car->ShiftDown();
    ASSERT_EQ(car->currentGear(), vehicle::Gearbox::kNeutral);
    const float rolling = car->forwardSpeed();
    Seconds(2);
    EXPECT_LT(car->forwardSpeed(), rolling);
    EXPECT_NEAR(car->engineRPM(), car->gearbox.maxRPM, 1.0f);

    // The brake stops it (it never reverses by itself here), then the driver selects reverse.
    Player().Release();
    Player().brake = 1.0f;
    Seconds(4);
    EXPECT_LT(car->speed(), 0.5f);
    EXPECT_EQ(car->currentGear(), vehicle::Gearbox::kNeutral);
    Player().Release();
    // The same lever move is refused while the car rolls forwards; it works here because the brake
    // has brought the car to a stop.
    car->ShiftDown();
    ASSERT_EQ(car->currentGear(), vehicle::Gearbox::kReverse);
    Player().throttle = 1.0f;
    Seconds(5);
    EXPECT_LT(car->forwardSpeed(), -20.0f);
    // maxReverseSpeed is a positive number while forwardSpeed() is negative in reverse, hence the
    // minus sign.
    EXPECT_GE(car->forwardSpeed(), -car->maxReverseSpeed - 0.5f);

    // Rolling backwards, first gear waits in neutral until the car has stopped.
    car->ShiftUp();
    car->ShiftUp();
    EXPECT_EQ(car->currentGear(), vehicle::Gearbox::kNeutral);
    Player().Release();
    Player().brake = 1.0f;
    Seconds(3);
    car->ShiftUp();
    EXPECT_EQ(car->currentGear(), 0);
    Player().Release();
    Player().throttle = 1.0f;
    Seconds(3);
    EXPECT_GT(car->forwardSpeed(), 20.0f);
}

TEST_F(CarDrivingTest, TheBrakeStopsTheCarAndHeldAtAStandstillReversesIt) {
    CarController* car = Car();
    Seconds(1);
    Player().throttle = 1.0f;
    Seconds(5);
    ASSERT_GT(car->speed(), 50.0f);
    Player().Release();
    Player().brake = 1.0f;
    const float from = car->transform()->position().z;
    // Stops at 0.5 km/h and not at zero, because the brake stays pressed and would soon start the
    // car backwards, spoiling the stopping distance. The limit of 400 frames is 8 s.
    for (int i = 0; i < 400 && car->forwardSpeed() > 0.5f; ++i) RunFrames(1);
    EXPECT_LT(car->forwardSpeed(), 0.5f);
    // 80 km/h is about 22.2 m/s, so stopping within 40 m takes an average of roughly 6.2 m/s² of
    // braking.
    EXPECT_LT(car->transform()->position().z - from, 40.0f);  // a sound stop from about 80 km/h

    // Keeps the most negative speed of the whole 15 s, so passing the reverse limit for a moment
    // fails even if the car settles below it later.
    const float lowest = [&] {
        float v = 0.0f;
        for (int i = 0; i < 15 * 50; ++i) {
            RunFrames(1);
            v = std::min(v, car->forwardSpeed());
        }
        return v;
    }();
    EXPECT_EQ(car->currentGear(), -1);
    EXPECT_LT(car->forwardSpeed(), -30.0f);
    EXPECT_GE(lowest, -car->maxReverseSpeed - 0.05f);

    Player().Release();
    Player().throttle = 1.0f;  // brakes the backwards car, then drives it forwards
    Seconds(6);
    EXPECT_GE(car->currentGear(), 0);
    EXPECT_GT(car->forwardSpeed(), 10.0f);
}

TEST_F(CarDrivingTest, WithoutAutomaticReverseTheBrakeOnlyHoldsTheCar) {
    VehicleSettings::Get().automaticReverse = false;
    CarController* car = Car();
    Seconds(1);
    Player().brake = 1.0f;
    Seconds(5);
    EXPECT_EQ(car->currentGear(), 0);
    EXPECT_LT(car->speed(), 0.1f);
}

TEST_F(CarDrivingTest, TheHandBrakeLocksTheRearWheelsAndLetsTheTailSlide) {
    CarController* car = Car();
    Seconds(1);
    Player().throttle = 1.0f;
    Seconds(5);
    Player().Release();
    Player().handBrake = 1.0f;
    Player().steering = 0.5f;
    const float heading = Heading(car);
    float slip = 0.0f;
    for (int i = 0; i < 50; ++i) {
        RunFrames(1);
        physics::WheelHit hit;
        // GetGroundHit() returns false for a wheel off the ground, and its hit is then not used.
        // The largest slip of the second is kept, whichever side the wheel slides to.
        if (car->wheels[2].collider->GetGroundHit(hit)) slip = std::max(slip, std::fabs(hit.sidewaysSlip));
    }
    EXPECT_EQ(car->wheels[2].collider->rpm(), 0.0f);               // rear left, locked
    EXPECT_GT(std::fabs(car->wheels[0].collider->rpm()), 100.0f);  // front left, rolling
    EXPECT_GT(slip, 0.07f);                                        // enough to leave skid marks
    // DeltaAngle takes the short way round: from 350 to 15 degrees it gives 25, where plain
    // subtraction gives -335. A positive result is a turn to the right.
    EXPECT_GT(engine::Mathf::DeltaAngle(heading, Heading(car)), 20.0f);
    Player().steering = 0.0f;
    Seconds(4);
    EXPECT_LT(car->speed(), 1.0f);
}

TEST_F(CarDrivingTest, SteeringTurnsTheCarWhichStaysOnItsWheelsAtFullLock) {
    CarController* car = Car(CarDefinition{.maxSpeed = 50.0f});
    Seconds(1);
    Player().throttle = 1.0f;
    Seconds(4);
    const float before = Heading(car);
    Player().steering = 0.5f;
    Seconds(1);
    EXPECT_GT(engine::Mathf::DeltaAngle(before, Heading(car)), 10.0f);  // to the right
    EXPECT_GT(car->transform()->position().x, 0.5f);

    Player().steering = 1.0f;
    float lowestUp = 1.0f;
    for (int i = 0; i < 8 * 50; ++i) {
        RunFrames(1);
        // The y part of the unit up vector is the cosine of the body's tilt, so staying above 0.95
        // means never leaning more than about 18 degrees.
        lowestUp = std::min(lowestUp, car->transform()->up().y);
    }
    EXPECT_GT(lowestUp, 0.95f);
    EXPECT_GT(car->speed(), 30.0f);
}

TEST_F(CarDrivingTest, NitroBurnsNosForExtraPullAndRefillsSlowlyAfterwards) {
    CarController* car = Car();
    Seconds(1);
    Player().throttle = 1.0f;
    Seconds(2);
    const float plain = car->speed();
    car->rigidbody()->SetVelocity(Vector3::zero());
    car->transform()->SetPosition({20, 0.4f, 0});
    car->gearbox.SelectFirst();
    Seconds(0.5);
    // The throttle was held during the half second of settling, so the car has moved off again.
    // Stopping it a second time gives the boosted run the same standing start as the plain one.
    car->rigidbody()->SetVelocity(Vector3::zero());
    car->transform()->SetPosition({20, 0.4f, 0});
    Player().nitro = true;
    car->nosLevel = 100.0f;
    Seconds(2);
    EXPECT_TRUE(car->boosting());
    // nitroConsumption is a rate per second, so two seconds of boost cost twice its value from a
    // level set to exactly 100.
    EXPECT_NEAR(car->nosLevel, 100.0f - 2.0f * car->nitroConsumption, 0.6f);
    EXPECT_GT(car->speed(), plain * 1.1f);
    Player().nitro = false;
    const float left = car->nosLevel;
    Seconds(1);
    EXPECT_NEAR(car->nosLevel, left + car->nitroRegeneration, 0.2f);
}

TEST_F(CarDrivingTest, AKilledEngineOrACarOutOfThePlayersHandsDoesNotDrive) {
    CarController* car = Car();
    Seconds(1);
    car->KillEngine();
    // The throttle stays pressed to the end of the test, so only the engine and the player's
    // control decide whether the car moves.
    Player().throttle = 1.0f;
    Seconds(2);
    EXPECT_LT(car->speed(), 0.1f);
    EXPECT_EQ(car->engineRPM(), 0.0f);

    car->StartEngine();
    car->SetPlayerControl(false);
    Seconds(2);
    EXPECT_LT(car->speed(), 0.1f);
    // Taking the car from the player leaves the engine idling, unlike KillEngine(), after which
    // the rpm is exactly 0.
    EXPECT_NEAR(car->engineRPM(), car->gearbox.idleRPM, 1.0f);

    car->SetPlayerControl(true);
    Seconds(2);
    EXPECT_GT(car->speed(), 20.0f);
}

TEST_F(CarDrivingTest, SettingsAndControlsStartAfreshWithEveryEngine) {
    EXPECT_TRUE(VehicleSettings::Get().automaticGear);
    EXPECT_TRUE(VehicleSettings::Get().automaticReverse);
    EXPECT_EQ(VehicleSettings::Get().mobileController, vehicle::MobileController::TouchScreen);
    EXPECT_EQ(Player().throttle, 0.0f);
    VehicleSettings::Get().automaticGear = false;
    Player().throttle = 1.0f;  // the next test's engine must not see these
}

}  // namespace
