/*
 * Checks the engine hum of a vehicle: it plays for the player's running engine, moves with the
 * car, rises in pitch with the revs and stops when the engine is killed. A car that is not the
 * player's stays quiet until it moves. Hum wires a looping source to a car, and Heard searches the
 * audio system's list of playing sounds, so the tests judge what can be heard and not the
 * component's fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "driving/EngineSound.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "platform/vehicle/VehicleTestSupport.h"

namespace {

class EngineSoundTest : public VehicleTest {
protected:
    EngineSound* Hum(vehicle::CarController* car) {
        auto* source = car->gameObject()->AddComponent<audio::AudioSource>();
        // The source must not start by itself, or the silence checks would fail whatever
        // EngineSound does.
        source->playOnAwake = false;
        source->loop = true;
        source->spatialBlend = 1.0f;
        source->clip = audio::AudioClip::Create("Hum", 1000, 1, 1000);
        auto* hum = car->gameObject()->AddComponent<EngineSound>();
        hum->source = source;
        hum->car = car;
        return hum;
    }
    static const audio::PlayingSound* Heard(const vehicle::CarController* car) {
        // Static so that the returned pointer outlives the call, but the next call refills the
        // list. Copy what you need before calling again, as the first test does with the idle
        // pitch.
        static std::vector<audio::PlayingSound> playing;
        playing = audio::AudioSystem::Get().Playing();
        for (const audio::PlayingSound& s : playing)
            if (s.clip == "Hum" && s.source == car->gameObject()->name()) return &s;
        return nullptr;
    }
};

TEST_F(EngineSoundTest, ThePlayersRunningEngineHumsWhereTheCarIsAndRisesWithTheRevs) {
    vehicle::CarController* car = Car({.name = "Mine"});
    ASSERT_EQ(vehicle::VehicleSceneManager::Instance()->activePlayerVehicle(), car);
    EngineSound* hum = Hum(car);
    Seconds(0.5);
    const audio::PlayingSound* idle = Heard(car);
    ASSERT_NE(idle, nullptr);
    const float idlePitch = idle->pitch;
    EXPECT_NEAR(idlePitch, hum->idlePitch, 0.05f);

    Player().throttle = 1.0f;
    Seconds(3.0);
    const audio::PlayingSound* driving = Heard(car);
    ASSERT_NE(driving, nullptr);
    EXPECT_GT(driving->pitch, idlePitch + 0.3f);
    // Makes sure that the car has really travelled; otherwise the position check below would pass
    // for a sound left at the start.
    EXPECT_GT(car->transform()->position().magnitude(), 5.0f);
    EXPECT_LT((driving->position - car->transform()->position()).magnitude(), 0.01f) << "the sound goes with the car";

    Player().throttle = 0.0f;
    car->KillEngine();
    Seconds(0.1);
    EXPECT_EQ(Heard(car), nullptr);
}

TEST_F(EngineSoundTest, AParkedCarThatIsNotThePlayersStaysQuietUntilItMoves) {
    vehicle::CarController* mine = Car({.name = "Mine"});
    vehicle::CarController* parked = Car({.name = "Parked"}, {20, 0.4f, 0});
    vehicle::VehicleSceneManager::Instance()->SetActivePlayerVehicle(mine);
    parked->SetPlayerControl(false);
    Hum(parked);
    Seconds(0.5);
    // Shows that the silence comes from the car being parked, not from a stopped engine.
    EXPECT_TRUE(parked->engineRunning);
    EXPECT_EQ(Heard(parked), nullptr);

    // The speed is set directly with no throttle, so movement alone has to bring the sound in.
    parked->GetComponent<physics::RigidBody>()->SetVelocity({0, 0, 8});
    Seconds(0.1);
    EXPECT_NE(Heard(parked), nullptr);
}

}  // namespace
