/*
 * Checks what the game manager does when the driving scene starts, when a car is reset and when
 * the player leaves or restarts. At Start it takes the play mode and the car index from
 * PrefsStore, so the tests write those keys before the first frame or call Start again by hand.
 * The first fixture parks three inactive cars; the one the start switches on is then found through
 * VehicleSceneManager. The second fixture registers two scenes that build a manager of their own,
 * so that loads can be followed by scene name and build count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "core/TAVRIPLUGINS/LevelLoader.h"
#include "driving/GameManager.h"
#include "missions/DirectionalArrow.h"
#include "missions/Mission.h"
#include "missions/MissionsManager.h"
#include "platform/engine/AwakeBatch.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "platform/vehicle/VehicleSettings.h"
#include "support/GameTest.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// A driving scene reduced to what the game manager touches: ground, three parked cars in their
// container, a spawn point, the checkpoint course and a missions manager with one mission.
class GameManagerTest : public GameTest {
protected:
    GameObject* cars = nullptr;
    GameObject* spawn = Make("SpawnPoint");
    GameObject* checkpoints = Make("Checkpoints");
    MissionsManager* missions = nullptr;
    GameObject* newMission = Make("NewMission");
    GameManager* game = nullptr;

    GameManagerTest() {
        engine.virtualClock()->SetFrameStep(0.02);
        GameObject* ground = Make("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<physics::BoxCollider>()->SetSize({400, 1, 400});
        spawn->transform()->SetPositionAndRotation({30, 0.4f, -20}, Quaternion::Euler(0, 125, 0));
        newMission->SetActive(false);
        Make("Arrow")->AddComponent<DirectionalArrow>();

        // Open until the constructor ends, so the cars are switched off and the manager's fields
        // are set while the batch still lasts.
        engine::AwakeBatch batch;  // as the scene file has them: parked, never switched on yet
        cars = Make("Cars");
        for (int i = 0; i < 3; ++i) {
            GameObject* car = vehicle::CarBuilder::Build({.name = "Car" + std::to_string(i)}, cars->transform());
            // Parked at z 50, far from the spawn point at z -20, so a car found there must have
            // been moved.
            car->transform()->SetPosition({10.0f * i, 0.4f, 50});
            car->SetActive(false);
        }
        missions = Make("Missions")->AddComponent<MissionsManager>();
        missions->missions.resize(1);
        // Equal bounds leave no spread in the wait: it is one second.
        missions->MinWaitNextMission = missions->MaxWaitNextMission = 1.0f;
        missions->newMissionNotification = newMission;
        game = Make("GameManager")->AddComponent<GameManager>();
        game->CarsContainer = cars;
        game->spawnPoints = {spawn};
        game->missionsManager = missions;
        game->Checkpoints = checkpoints;
    }
    GameObject* CarAt(int i) const { return cars->transform()->GetChild(i)->gameObject(); }
    // Null both without a scene manager and with a manager that has no active car.
    static vehicle::CarController* ActiveCar() {
        vehicle::VehicleSceneManager* m = vehicle::VehicleSceneManager::Instance();
        return m ? m->activePlayerVehicle() : nullptr;
    }
};

TEST_F(GameManagerTest, ThePlayModeDecidesBetweenTheCourseAndTheMissions) {
    struct Case {
        std::optional<int> mode;
        bool course, missions;
    };
    // The empty case has to come first: a stored mode stays in the store for the later ones. 2
    // gives neither course nor missions, and the unknown 7 falls back to the course like 0.
    const Case cases[] = {
        {std::nullopt, true, false}, {0, true, false}, {1, false, true}, {2, false, false}, {7, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode ? std::to_string(*c.mode) : "nothing stored");
        if (c.mode) PrefsStore::SetInt(PrefKeys::CURRENT_MODE_KEY, *c.mode);
        checkpoints->SetActive(true);
        newMission->SetActive(false);
        // Emptied so that an arrow found afterwards must come from the Start just called.
        missions->arrow.reset();
        game->Start();
        EXPECT_EQ(checkpoints->activeSelf(), c.course);
        EXPECT_EQ(static_cast<bool>(missions->arrow), c.missions);  // the manager's start looks it up
        // Outlasts the one second wait for the notification.
        RunFor(1.5);
        EXPECT_EQ(newMission->activeSelf(), c.missions);
    }
}

TEST_F(GameManagerTest, AFirstRunSwitchesCarZeroOnAtTheSpawnPointWithAutomaticGears) {
    // Set to the opposite first, so that the true values checked below must come from the start.
    vehicle::VehicleSettings::Get().automaticGear = false;
    vehicle::VehicleSettings::Get().automaticReverse = false;
    RunFrames(1);
    EXPECT_TRUE(CarAt(0)->activeSelf());
    EXPECT_FALSE(CarAt(1)->activeSelf());
    EXPECT_FALSE(CarAt(2)->activeSelf());
    EXPECT_EQ(ActiveCar(), CarAt(0)->GetComponent<vehicle::CarController>());
    EXPECT_LT(Vector3::Distance(CarAt(0)->transform()->position(), {30, 0.4f, -20}), 0.1f);
    EXPECT_LT(Quaternion::Angle(CarAt(0)->transform()->rotation(), Quaternion::Euler(0, 125, 0)), 1.0f);
    EXPECT_TRUE(vehicle::VehicleSettings::Get().automaticGear);
    EXPECT_TRUE(vehicle::VehicleSettings::Get().automaticReverse);
    EXPECT_TRUE(checkpoints->activeSelf());
}

TEST_F(GameManagerTest, TheStoredCarIsTheOneSwitchedOnAndAnIndexPastTheListNone) {
    PrefsStore::SetInt(PrefKeys::CURRENT_CAR_KEY, 2);
    RunFrames(1);
    EXPECT_TRUE(CarAt(2)->activeSelf());
    EXPECT_FALSE(CarAt(0)->activeSelf());
    EXPECT_LT(Vector3::Distance(CarAt(2)->transform()->position(), spawn->transform()->position()), 0.1f);

    // Switched off by hand so that the second Start begins with every car off. Index 3 is one past
    // the last of the three cars, 0 to 2.
    CarAt(2)->SetActive(false);
    PrefsStore::SetInt(PrefKeys::CURRENT_CAR_KEY, 3);
    game->Start();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(CarAt(i)->activeSelf()) << i;
}

TEST_F(GameManagerTest, WithNoCarToPlaceItSaysSoAndGoesBackToTheGarage) {
    engine::SceneManager::Register(0, {"Garage", nullptr, [](engine::Scene&, std::any&) {}});
    PrefsStore::SetInt(PrefKeys::CURRENT_MODE_KEY, 1);
    PrefsStore::SetInt(PrefKeys::CURRENT_CAR_KEY, 99);
    engine::LogCapture log;
    RunFrames(1);
    EXPECT_TRUE(log.Contains("The selected car 99 is not in the driving scene; back to the garage"));
    EXPECT_TRUE(engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Garage"; }, 5.0));
}

TEST_F(GameManagerTest, InMissionsModeTheMissionsStartBeforeTheCarIsSwitchedOn) {
    PrefsStore::SetInt(PrefKeys::CURRENT_MODE_KEY, 1);
    bool courseHidden = false, missionsStarted = false;
    // Created is raised while the start switches the car on, so the handler sees what has been
    // done by then: the course hidden and the arrow looked up.
    auto id = vehicle::CarController::Created.Subscribe([&](vehicle::CarController*) {
        courseHidden = !checkpoints->activeSelf();
        missionsStarted = static_cast<bool>(missions->arrow);
    });
    RunFrames(1);
    // The handler refers to locals of this test, and the event is static, so it must not stay
    // subscribed.
    vehicle::CarController::Created.Unsubscribe(id);
    EXPECT_TRUE(courseHidden);
    EXPECT_TRUE(missionsStarted);
}

TEST_F(GameManagerTest, ResetPutsACarOnItsRoofBackOnItsWheelsHigherUpFacingTheSameWayAtRest) {
    RunFrames(1);
    vehicle::CarController* car = ActiveCar();
    ASSERT_NE(car, nullptr);
    physics::RigidBody* body = car->rigidbody();
    body->SetPosition({0, 1.5f, 0});
    // Heading 37 degrees, rolled by 180. The assertion below makes sure the car really lies on its
    // roof before the reset is tried.
    body->SetRotation(Quaternion::Euler(0, 37, 180));
    RunFor(3);  // it settles on its roof
    ASSERT_LT(car->transform()->up().y, -0.9f);
    // Movement is added so that the zero velocities after the reset mean something.
    body->SetVelocity({2, 0, 1});
    body->SetAngularVelocity({0, 1, 0});
    const Vector3 before = car->transform()->position();

    game->ResetCar();
    // Read with no frame in between, so the lift of 3 is seen before gravity acts.
    const Vector3 after = car->transform()->position();
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y + 3.0f, 1e-3f);
    EXPECT_NEAR(after.z, before.z, 1e-3f);
    EXPECT_NEAR(car->transform()->up().y, 1.0f, 1e-4f);
    // The heading is the car's forward axis on the ground plan, which lying on the roof kept.
    EXPECT_NEAR(car->transform()->eulerAngles().y, 37.0f, 0.5f);
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_EQ(body->angularVelocity(), Vector3::zero());

    RunFor(3);
    EXPECT_GT(car->transform()->up().y, 0.99f);  // it lands on its wheels
    EXPECT_LT(car->transform()->position().y, 1.0f);
}

TEST_F(GameManagerTest, ResetWithoutAPlayerCarDoesNothing) {
    PrefsStore::SetInt(PrefKeys::CURRENT_CAR_KEY, 5);
    RunFrames(1);
    ASSERT_EQ(ActiveCar(), nullptr);
    // Must cope with a null active car; the parked height of 0.4 shows that no other car was
    // lifted instead.
    game->ResetCar();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(CarAt(i)->transform()->position().y, 0.4f);
}

// The menu and restart actions go through the persistent scene loader, or straight to the scene
// when there is none.
class GameManagerScenesTest : public GameTest {
protected:
    void SetUp() override {
        // Index 0 is the garage and 1 the driving scene. Each load repoints `game` to the manager
        // of the new scene, so the tests must use the member again after a load and keep no copy.
        for (int i = 0; i < 2; ++i)
            engine::SceneManager::Register(i,
                                           {i == 0 ? "Garage" : "Driving", nullptr, [this](engine::Scene&, std::any&) {
                                                game = Make("GameManager")->AddComponent<GameManager>();
                                                ++builds;
                                            }});
        engine::SceneManager::LoadScene(1);
        RunFrames(1);
    }
    bool ReachesScene(const std::string& name) {
        return engine.RunUntil([&] { return engine::SceneManager::GetActiveScene().name() == name; }, 5.0);
    }
    GameManager* game = nullptr;
    int builds = 0;
};

TEST_F(GameManagerScenesTest, MenuAndRestartLoadTheGarageAndTheDrivingScene) {
    // The run without a loader comes first, because the loader survives scene changes once it is
    // made.
    for (bool loader : {false, true}) {
        SCOPED_TRACE(loader ? "with the loader" : "without a loader");
        if (loader) Make("SceneLoader")->AddComponent<TAVRIPLUGINS::LevelLoader>();
        game->MainMenu();
        ASSERT_TRUE(ReachesScene("Garage"));
        game->Restart();
        ASSERT_TRUE(ReachesScene("Driving"));
        // Driving is already the active scene, so its name cannot show the reload; one more build
        // does.
        const int before = builds;
        game->Restart();
        ASSERT_TRUE(engine.RunUntil([&] { return builds == before + 1; }, 5.0));  // built anew
    }
}

}  // namespace
