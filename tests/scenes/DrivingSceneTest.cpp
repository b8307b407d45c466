/*
 * Runs the driving scene on its real content and checks its parts together: cars, course, fuel,
 * damage, roadside props, the autoplay's full lap and the fallback for a broken map. Tests store
 * preferences before opening the scene, since its setup depends on them. They then act through
 * buttons, the player's DriveInput, or direct changes to bodies and fuel, let frames run, and read
 * the outcome from scene objects, the sound log or the captured text log. Loading waits in real
 * time, while driving runs on a virtual clock with a fixed step.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "core/CarObject.h"
#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "driving/AiVehicleDamagable.h"
#include "driving/BreakableObjects.h"
#include "driving/Damagable.h"
#include "driving/Destructible.h"
#include "driving/DriveCalculator.h"
#include "driving/EngineStartStop.h"
#include "driving/FuelBar.h"
#include "driving/FuelManager.h"
#include "driving/FuelTrigger.h"
#include "driving/GameManager.h"
#include "driving/HealthBar.h"
#include "driving/Speedometer.h"
#include "garage/CarUpgrade.h"
#include "missions/CheckPoints.h"
#include "platform/app/Assets.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/VirtualClock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "scenes/GameScenes.h"
#include "scenes/content/CarCatalogue.h"
#include "support/DirectedScenes.h"
#include "support/GameTest.h"

using engine::GameObject;

namespace {

// Shared by the tests in the later unnamed namespaces too, since within one source file these are
// all the same namespace.
class DrivingSceneTest : public GameTest {
protected:
    DrivingSceneTest() { engine.virtualClock()->SetFrameStep(0.02); }

    // Scene content is read on a worker thread: wait in real time, frame by frame, for it.
    bool Open(bool autoplay = false) {
        if (autoplay)
            test_support::RegisterDirectedScenes();
        else
            scenes::GameScenes::Register();
        engine::SceneManager::LoadSceneAsync(scenes::GameScenes::kDriving);
        return WaitForScene("Driving");
    }
    // Goes by the name of the active scene, so it returns at once if a scene of that name is
    // already up. To wait for a reload of the same scene, first wait for the old one to go.
    bool WaitForScene(const std::string& name) {
        const bool arrived = WaitFor([&] { return engine::SceneManager::GetActiveScene().name() == name; });
        RunFrames(3);  // the game manager switches the car on; its parts start the frame after
        return arrived;
    }
    bool WaitFor(const std::function<bool()>& done) { return RunFramesUntil(done); }
    // Looked up afresh on each call, so it gives the current scene's manager after a reload, where
    // a kept pointer would be stale.
    static GameManager* Game() { return engine::FindObjectOfType<GameManager>(); }
    static vehicle::CarController* PlayerCar() {
        vehicle::VehicleSceneManager* m = vehicle::VehicleSceneManager::Instance();
        return m ? m->activePlayerVehicle() : nullptr;
    }
    // Finds active objects only. Tests use a null result to show that something is hidden, and
    // keep the pointer when they need to look at an object after it is switched off.
    static GameObject* Find(const std::string& path) { return GameObject::Find(path); }
};

TEST_F(DrivingSceneTest, TheCarContainerHoldsTheGarageCarsInOrderAndOnlyTheChosenOneIsOn) {
    // The stored number is a zero-based place in the container, so 4 picks the fifth car.
    PrefsStore::SetInt(PrefKeys::CURRENT_CAR_KEY, 4);
    ASSERT_TRUE(Open());
    const scenes::CarCatalogue catalogue = scenes::CarCatalogue::Load(scenes::CarCatalogue::DefaultFile());
    ASSERT_TRUE(catalogue.ok());
    GameManager* game = Game();
    ASSERT_NE(game, nullptr);
    engine::Transform* cars = game->CarsContainer->transform();
    // Checked before the loop, which asks for children 0 to 29.
    ASSERT_EQ(cars->childCount(), 30);
    for (int i = 0; i < 30; ++i) {
        GameObject* car = cars->GetChild(i)->gameObject();
        SCOPED_TRACE(i);
        ASSERT_NE(car->GetComponent<CarObject>(), nullptr);
        EXPECT_EQ(car->GetComponent<CarObject>()->CarName, catalogue.cars()[i].name);
        EXPECT_NE(car->GetComponent<vehicle::CarController>(), nullptr);
        EXPECT_NE(car->GetComponent<CarUpgrade>(), nullptr);
        EXPECT_NE(car->GetComponent<EngineStartStop>(), nullptr);
        EXPECT_EQ(car->activeSelf(), i == 4);
    }
    vehicle::CarController* car = PlayerCar();
    // The vehicle manager must hold the very car that sits in the container, not another one built
    // to match.
    ASSERT_EQ(car, cars->GetChild(4)->gameObject()->GetComponent<vehicle::CarController>());
    EXPECT_FALSE(car->engineRunning);  // it waits for the start button
    EXPECT_TRUE(car->useFuel);         // tuned by its upgrades
    EXPECT_EQ(engine::FindObjectOfType<DriveCalculator>()->car, car);
    EXPECT_LT(engine::Vector3::Distance(car->transform()->position(), game->spawnPoints[0]->transform()->position()),
              0.5f);
}

TEST_F(DrivingSceneTest, TheMapHasTheFreeDriveCourseWithOnlyItsFirstGateShown) {
    ASSERT_TRUE(Open());
    GameObject* course = Game()->Checkpoints.get();
    ASSERT_NE(course, nullptr);
    EXPECT_TRUE(course->activeSelf());
    // The count has to be right before the loop reads gates 0 to 77; of these only gate 0 may be
    // on.
    ASSERT_EQ(course->transform()->childCount(), 78);
    for (int i = 0; i < 78; ++i) {
        GameObject* gate = course->transform()->GetChild(i)->gameObject();
        EXPECT_TRUE(gate->CompareTag("checkpoint")) << i;
        EXPECT_EQ(gate->activeSelf(), i == 0) << i;
    }
    auto stations = engine::FindObjectsOfType<FuelTrigger>();
    ASSERT_EQ(stations.size(), 2u);
    for (FuelTrigger* station : stations) {
        ASSERT_TRUE(station->FuelUI);
        EXPECT_EQ(station->FuelUI->name(), "FuelStation");
        EXPECT_FALSE(station->FuelUI->activeSelf());
    }
    EXPECT_GT(Find("Map/Waypoints")->transform()->childCount(), 200);
}

TEST_F(DrivingSceneTest, InMissionsModeTheCourseIsHiddenAndFreeDriveIsOffered) {
    // Mode 1 is missions; the click on FreeDrive below stores 0.
    PrefsStore::SetInt(PrefKeys::CURRENT_MODE_KEY, 1);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Game()->Checkpoints->activeSelf());
    EXPECT_EQ(Find("DrivingCanvas/PauseMenu"), nullptr);  // folded until its button opens it
    Find("DrivingCanvas/PauseMenuButton")->GetComponent<ui::Button>()->Click();
    GameObject* freeDrive = Find("DrivingCanvas/PauseMenu/FreeDrive");
    ASSERT_NE(freeDrive, nullptr);
    // The Ref turns false once its object is destroyed, which a plain pointer could not show.
    const engine::Ref<GameManager> before = Game();
    freeDrive->GetComponent<ui::Button>()->Click();
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::CURRENT_MODE_KEY, -1), 0);
    // The reloaded scene is also called "Driving", so waiting for the name alone would succeed
    // while the old scene is still up. The old manager has to go first.
    ASSERT_TRUE(WaitFor([&] { return !before; }));
    ASSERT_TRUE(WaitForScene("Driving"));
    EXPECT_TRUE(Game()->Checkpoints->activeSelf());
    Find("DrivingCanvas/PauseMenuButton")->GetComponent<ui::Button>()->Click();
    // Finding Restart proves that the menu is open, so the null for FreeDrive on the next line
    // means that this one button is off.
    ASSERT_NE(Find("DrivingCanvas/PauseMenu/Restart"), nullptr);
    EXPECT_EQ(Find("DrivingCanvas/PauseMenu/FreeDrive"), nullptr);  // inactive: not offered in free drive
}

TEST_F(DrivingSceneTest, TheEngineButtonsStartTheCarAndAThrottledCarDrivesCountsAndShowsItsSpeed) {
    ASSERT_TRUE(Open());
    GameObject* start = Find("DrivingCanvas/EngineButtons/StartEngine");
    ASSERT_NE(start, nullptr);
    start->GetComponent<ui::Button>()->Click();
    vehicle::CarController* car = PlayerCar();
    ASSERT_TRUE(car->engineRunning);
    EXPECT_TRUE(Find("DrivingCanvas/EngineButtons/StopEngine")->activeSelf());
    // The throttle is set directly on the shared input, with no pad involved, and holds for all 8
    // seconds until Release.
    vehicle::DriveInput::Player().throttle = 1.0f;
    RunFor(8);
    vehicle::DriveInput::Player().Release();
    EXPECT_GT(car->speed(), 40.0f);
    auto* counter = engine::FindObjectOfType<DriveCalculator>();
    EXPECT_GT(counter->currentDriving, 10.0f);
    // The cast drops the fraction: 87.6 m reads "0KM" and "87M". The fixed "0KM" holds because the
    // car stays far below a kilometre in 8 seconds.
    EXPECT_EQ(Find("DrivingCanvas/Distance/Current")->GetComponent<ui::Text>()->text,
              "0KM\n" + std::to_string(static_cast<int>(counter->currentDriving)) + "M");
    // The expected text is built with the speedometer's own functions, so this checks that the
    // car's speed reaches the display, not how it is rounded or laid out.
    EXPECT_EQ(Find("DrivingCanvas/Speed/Value")->GetComponent<ui::Text>()->text,
              Speedometer::Format(Speedometer::Shown(car->speed())));
}

TEST_F(DrivingSceneTest, ADryTankShowsTheOutOfFuelScreenAndACanFromTheStockStartsTheCarAgain) {
    ASSERT_TRUE(Open());
    Find("DrivingCanvas/EngineButtons/StartEngine")->GetComponent<ui::Button>()->Click();
    vehicle::CarController* car = PlayerCar();
    RunFrames(2);
    // Set just above zero while the engine runs; two frames later the screen must be up and the
    // controls taken away.
    car->fuelTank = 0.01f;
    RunFrames(2);
    GameObject* screen = Find("DrivingCanvas/OutOfFuel");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(car->canControl);
    screen->transform()->Find("Refill")->gameObject()->GetComponent<ui::Button>()->Click();
    // No frame runs after the click, so closing the screen, filling the tank and restarting the
    // engine must all happen within the click itself.
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(car->canControl);
    EXPECT_TRUE(car->engineRunning);
    EXPECT_FLOAT_EQ(car->fuelTank, car->fuelTankCapacity);
    EXPECT_EQ(engine::FindObjectOfType<FuelManager>()->Gallons(), 4);
}

}  // namespace

namespace {

// The whole free drive as the autoplay plays it, on the real content: it must keep to the road all
// the way round without needing a rescue, refuel from the stock when the tank runs dry, and
// hand over to the garage at the end.
TEST_F(DrivingSceneTest, TheAutoplayDrivesALapRefuellingOnTheWayAndReturnsToTheGarage) {
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        PrefsStore::SetInt(PrefKeys::CURRENT_MODE_KEY, mode);
        // The game's own 1280 × 720, which the driving screen is laid out for (the garage on the
        // way back applies the stored resolution).
        PrefsStore::SetInt("Resolution", 2);
        // Just short of the first bonus car's 50 km.
        PrefsStore::SetFloat(PrefKeys::TOTAL_DRIVEN_KEY, 49900.0f);
        // Created anew for each mode, so the exact counts below cover one lap only.
        engine::LogCapture log;
        ASSERT_TRUE(Open(true));
        const int cans = engine::FindObjectOfType<FuelManager>()->Gallons();
        GameObject* waypoints = Find("Map/Waypoints");
        ASSERT_NE(waypoints, nullptr);
        // Positions are copied out, so the distance check doesn't need the waypoint objects again.
        std::vector<engine::Vector3> route;
        for (int i = 0; i < waypoints->transform()->childCount(); ++i)
            route.push_back(waypoints->transform()->GetChild(i)->position());

        float widest = 0.0f;
        std::set<int> gatesShown;
        // Runs until the autoplay reports its return, or gives up after 900 seconds and leaves
        // this false. On the way, the condition also samples the car's distance from the route and
        // its gate count.
        const bool back = engine.RunUntil(
            [&] {
                if (vehicle::CarController* car = PlayerCar()) {
                    // Keeps one entry for each distinct count, however many frames show it. The
                    // component may be absent, hence the null check.
                    if (auto* course = car->GetComponent<CheckPoints>()) gatesShown.insert(course->count);
                    const engine::Vector3 at = car->transform()->position();
                    float nearest = 1e9f;
                    for (size_t i = 0; i < route.size(); ++i) {
                        // The modulo joins the last waypoint to the first, so the stretch that
                        // closes the loop is measured too.
                        const engine::Vector3 a = route[i], b = route[(i + 1) % route.size()];
                        const engine::Vector3 ab = b - a;
                        // Finds the nearest point on the stretch from a to b. With a = (0, 0, 0),
                        // b = (10, 0, 0) and the car at (4, 0, 3), t is 40 / 100 = 0.4, the
                        // nearest point is (4, 0, 0) and the distance is 3. The clamp keeps that
                        // point between a and b when the car is before or past them. Neighbouring
                        // waypoints must differ, because the squared length is the divisor.
                        const float t = std::clamp(engine::Vector3::Dot(at - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
                        const engine::Vector3 off = at - (a + ab * t);
                        // Height is left out, so the car's origin lying above or below the
                        // waypoints doesn't count as leaving the road.
                        nearest = std::min(nearest, engine::Vector3(off.x, 0.0f, off.z).magnitude());
                    }
                    widest = std::max(widest, nearest);
                }
                return log.Contains("Autoplay: back to the garage");
            },
            900.0);
        ASSERT_TRUE(back);
        EXPECT_EQ(log.Count("Autoplay: starting the engine"), 1);
        EXPECT_EQ(log.Count("Autoplay: fastening the seat belt"), 1);
        EXPECT_TRUE(log.Contains("Autoplay: lap 1 done, "));
        EXPECT_GE(log.Count("Autoplay: the tank ran dry; refilling it from a fuel can"), 1);
        // These look for the words anywhere in the captured log, so other messages in this scene
        // must not use them.
        EXPECT_FALSE(log.Contains("stuck"));
        EXPECT_FALSE(log.Contains("lying over"));
        EXPECT_LT(widest, 6.0f) << "the car left the road";  // half the road's width
        // In free drive with the course, the car went through its gates in order all the way round.
        if (mode == 0) {
            EXPECT_GE(gatesShown.size(), 77u);
        }
        // Read before the wait for the garage, while the driving scene's fuel manager can still be
        // found.
        EXPECT_LT(engine::FindObjectOfType<FuelManager>()->Gallons(), cans);
        // Counted: a little over 40 % of the 2.9 km loop.
        EXPECT_GT(PrefsStore::GetFloat(PrefKeys::TOTAL_DRIVEN_KEY), 49900.0f + 1000.0f);
        // Starting from 49,900 m, the 50 km mark is 100 m away, so the unlock falls within the
        // lap. Exactly one message shows that it isn't repeated as the distance goes on growing.
        EXPECT_EQ(log.Count("Bonus Car Tern in Class A_Class is Unlocked"), 1);
        EXPECT_EQ(log.Count("Autoplay: a bonus car was unlocked for the distance driven"), 1);
        ASSERT_TRUE(WaitForScene("Garage"));
        // The next mode starts from empty preferences; otherwise the first lap's distance,
        // unlocked car and used cans would carry over. The garage has arrived by now, so the store
        // isn't changed in the middle of the scene switch.
        storage = std::make_shared<prefs::MemoryStorage>();
        prefs::PlayerPrefs::Install(storage);
    }
}

}  // namespace

namespace {

TEST_F(DrivingSceneTest, StartingTheEngineUnbeltedSoundsTheReminderUntilTheBeltIsFastened) {
    ASSERT_TRUE(Open());
    Find("DrivingCanvas/EngineButtons/StartEngine")->GetComponent<ui::Button>()->Click();
    GameObject* warning = Find("DrivingCanvas/SeatBeltWarning");
    ASSERT_NE(warning, nullptr);
    RunFor(2);
    const size_t beeps = audio::AudioSystem::Get().log().CountOf("BeltBeep");
    // At least four beeps in two seconds. A reminder that went on after the belt was fastened
    // would therefore raise the count in the next two seconds, and the last check would fail.
    EXPECT_GE(beeps, 4u);
    warning->transform()->Find("Fasten")->gameObject()->GetComponent<ui::Button>()->Click();
    EXPECT_FALSE(warning->activeSelf());
    RunFor(2);
    EXPECT_EQ(audio::AudioSystem::Get().log().CountOf("BeltBeep"), beeps);
}

TEST_F(DrivingSceneTest, ACrashOffersARepairThatMendsTheCar) {
    ASSERT_TRUE(Open());
    Find("DrivingCanvas/EngineButtons/StartEngine")->GetComponent<ui::Button>()->Click();
    vehicle::CarController* car = PlayerCar();
    GameObject* wall = GameObject::Create("Wall");
    // The wall stands 20 ahead of the car with its centre 1 above the car's origin. Being 2 high,
    // it reaches from the origin's level up to 2, square across the car's path.
    wall->transform()->SetPositionAndRotation(car->transform()->TransformPoint({0, 1, 20}),
                                              car->transform()->rotation());
    wall->AddComponent<physics::BoxCollider>()->SetSize({10, 2, 1});
    // 60 km/h is 60 / 3.6, about 16.7 m/s. The wall's near face is 19.5 m from the car's origin,
    // less than 1.2 s away at that speed, so the hit falls well within the 2 seconds.
    car->rigidbody()->SetVelocity(car->transform()->forward() * (60.0f / 3.6f));
    RunFor(2);
    // Without this, a car that missed the wall would pass the last check with no repair done.
    ASSERT_FALSE(car->dents().empty());
    GameObject* repair = Find("DrivingCanvas/RepairButton");
    ASSERT_NE(repair, nullptr);
    repair->GetComponent<ui::Button>()->Click();
    EXPECT_FALSE(repair->activeSelf());
    // The button goes away at once, but the mending is given a few frames.
    RunFrames(3);
    EXPECT_TRUE(car->dents().empty());
}

TEST_F(DrivingSceneTest, ADentedChasedCarLosesHealthOncePerHit) {
    ASSERT_TRUE(Open());
    // A chased car, as a chase mission spawns it, on open ground beside the road, sent into a wall.
    const engine::Transform* spawn = Game()->spawnPoints[0]->transform();
    const engine::Vector3 start = spawn->TransformPoint({-40, 0, 0});
    GameObject* chased = vehicle::CarBuilder::Build({.name = "Chased", .ai = true});
    // With its driver off, the car neither steers nor brakes; it moves only by the velocity given
    // below.
    chased->GetComponent<vehicle::AiCarController>()->SetEnabled(false);
    chased->transform()->SetPositionAndRotation(start, spawn->rotation());
    chased->AddComponent<AiVehicleDamagable>();
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPositionAndRotation(spawn->TransformPoint({-40, 1, 20}), spawn->rotation());
    wall->AddComponent<physics::BoxCollider>()->SetSize({10, 2, 1});
    // Adds up the event's third argument for hits on the chased car; the event is shared by all
    // cars, so others are filtered out.
    float directness = 0.0f;
    auto id =
        vehicle::CarController::Damaged.Subscribe([&](vehicle::CarController* hit, const physics::Collision&, float d) {
            if (hit->gameObject() == chased) directness += d;
        });
    // Gives the new car a second to start its components and settle on the ground before it is
    // sent off.
    RunFor(1);
    chased->GetComponent<physics::RigidBody>()->SetVelocity(spawn->forward() * (60.0f / 3.6f));
    RunFor(2);
    // Must come before the ASSERT below, which can leave the test early: the handler refers to
    // local variables and must not outlive them.
    vehicle::CarController::Damaged.Unsubscribe(id);
    ASSERT_GT(directness, 0.0f);
    // Each unit of directness costs 2 health. A total of 1.5 leaves 97; if every hit arrived
    // twice, 94 would be left and the check would fail.
    EXPECT_NEAR(engine::FindObjectOfType<HealthBar>()->Health, 100.0f - 2.0f * directness, 1e-3f)
        << "each dent must reach the damage receiver once: the vehicle bridge forwards them";
}

TEST_F(DrivingSceneTest, TheRoadsidePropsBreakAsTheyShould) {
    ASSERT_TRUE(Open());
    auto crates = engine::FindObjectsOfType<BreakableObjects>();
    auto cones = engine::FindObjectsOfType<Destructible>();
    EXPECT_EQ(crates.size(), 10u);
    ASSERT_EQ(cones.size(), 4u);
    for (BreakableObjects* crate : crates) EXPECT_NE(crate->GetComponent<Damagable>(), nullptr);
    // Copied before the cone breaks, because the cone is removed and its place is needed for the
    // comparison.
    const engine::Vector3 at = cones[0]->transform()->position();
    cones[0]->OnMouseDown();
    RunFrames(1);
    // Looked up by name, so the first cone in the list has to be "Cone 00".
    GameObject* broken = Find("Cone 00 (broken)(Clone)");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->transform()->childCount(), 4);
    EXPECT_LT(engine::Vector3::Distance(broken->transform()->position(), at), 0.01f);
    EXPECT_EQ(engine::FindObjectsOfType<Destructible>().size(), 3u);
    // The pieces clear themselves away; after 9 seconds they must no longer be found.
    RunFor(9);
    EXPECT_EQ(Find("Cone 00 (broken)(Clone)"), nullptr);
}

}  // namespace

namespace {

// The game's assets with the map replaced by a broken one, for as long as it lives.
class BrokenMapAssets {
public:
    // Copies the assets into a temporary folder and points the environment variable at it. The
    // process id in the folder's name keeps test processes running side by side apart.
    BrokenMapAssets() : root_(std::filesystem::temp_directory_path() / ("brimvale-map-" + std::to_string(::getpid()))) {
        // Read before the variable is set, so the copy is made from the assets in use until then.
        const std::filesystem::path shipped = app::Assets::Root();
        std::filesystem::create_directories(root_);
        std::filesystem::copy(shipped, root_, std::filesystem::copy_options::recursive);
        // Replaces just the map file, with a road of one point where at least four are needed. The
        // temporary stream closes at the end of the statement, so the text is written before the
        // folder comes into use.
        std::ofstream(root_ / "content" / "driving_map.json", std::ios::trunc) << R"({"road": {"points": [[0, 0]]}})";
        ::setenv("BRIMVALE_ASSETS_DIR", root_.c_str(), 1);
    }
    ~BrokenMapAssets() {
        ::unsetenv("BRIMVALE_ASSETS_DIR");
        // With an error code, remove_all reports failure instead of throwing, which in a
        // destructor would end the program. A folder that can't be deleted is left behind.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

private:
    std::filesystem::path root_;
};

TEST_F(DrivingSceneTest, ABrokenMapIsReportedAndTheCarStillGetsARoadToDriveOn) {
    // Both locals must exist before Open: the assets so that loading reads the broken map, and the
    // log so that it catches the report. The folder then stays until the test ends.
    BrokenMapAssets assets;
    engine::LogCapture log;
    ASSERT_TRUE(Open());
    bool reported = false;
    // One line has to name the file, the reason and the fallback together; the same words spread
    // over several lines don't count.
    for (const std::string& line : log.Lines())
        reported = reported || (line.find("driving_map.json") != std::string::npos &&
                                line.find("road.points must list at least 4 points") != std::string::npos &&
                                line.find("plain oval") != std::string::npos);
    EXPECT_TRUE(reported);
    ASSERT_NE(PlayerCar(), nullptr);
    // The fallback road still gets the full course of 78 gates, as the real map does, and enough
    // waypoints to drive by.
    EXPECT_EQ(Game()->Checkpoints->transform()->childCount(), 78);
    EXPECT_GT(Find("Map/Waypoints")->transform()->childCount(), 50);
}

}  // namespace
