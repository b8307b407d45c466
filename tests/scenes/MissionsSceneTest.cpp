#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "driving/FuelTrigger.h"
#include "driving/GameManager.h"
#include "missions/CheckPoints.h"
#include "missions/DirectionalArrow.h"
#include "missions/Mission.h"
#include "missions/MissionsManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/VirtualClock.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SimulatedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Environment.h"
#include "platform/render/MeshFilter.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/LightBar.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "scenes/GameScenes.h"
#include "scenes/missions/PursuitLure.h"
#include "support/DirectedScenes.h"
#include "support/GameTest.h"
#include "support/MouseClick.h"
#include "support/ScreenSizes.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Scene 1 as the game builds it, over fresh saves in missions mode.
class MissionsSceneTest : public GameTest {
protected:
    MissionsSceneTest() {
        // Each frame advances game time by 0.02 s, so RunFrames(5) is a tenth of a second however
        // long the frames take to compute.
        engine.virtualClock()->SetFrameStep(0.02);
        // A test that wants free drive overwrites this key before it calls Open.
        PrefsStore::SetInt(PrefKeys::CURRENT_MODE_KEY, GameManager::kMissionsMode);
    }

    // Scene content is read on a worker thread: wait in real time, frame by frame, for it.
    bool Open(bool autoplay) {
        if (autoplay)
            test_support::RegisterDirectedScenes();
        else
            scenes::GameScenes::Register();
        engine::SceneManager::LoadSceneAsync(scenes::GameScenes::kDriving);
        const bool arrived = RunFramesUntilScene("Driving");
        RunFrames(3);
        return arrived;
    }
    static MissionsManager* Manager() { return engine::FindObjectOfType<MissionsManager>(); }
    static vehicle::CarController* PlayerCar() {
        vehicle::VehicleSceneManager* m = vehicle::VehicleSceneManager::Instance();
        return m ? m->activePlayerVehicle() : nullptr;
    }
    static GameObject* Screen(const std::string& name) { return GameObject::Find("DrivingCanvas/" + name); }
    static bool Shown(const std::string& name) { return Screen(name) != nullptr; }
    static void Press(const std::string& path) {
        GameObject* go = GameObject::Find("DrivingCanvas/" + path);
        ASSERT_NE(go, nullptr) << path;
        go->GetComponent<ui::Button>()->Click();
    }
    // Puts the player's car down at a point, facing along it, as if driven there.
    void DriveInto(const GameObject* point, float height = 0.4f) {
        physics::RigidBody* body = PlayerCar()->rigidbody();
        body->SetPosition(point->transform()->position() + Vector3{0, height, 0} -
                          point->transform()->forward() * 2.0f);
        body->SetRotation(point->transform()->rotation());
        body->SetVelocity(Vector3::zero());
        RunFrames(5);
    }
    // Opens the scene at a saved mission and plays it up to its acceptance, as a player does.
    const Mission* Accepted(int number) {
        PrefsStore::SetInt(PrefKeys::CURRENT_MISSION_KEY, number);
        if (!Open(false) || !engine.RunUntil([] { return Shown("NewMission"); }, 16.0)) return nullptr;
        MissionsManager* manager = Manager();
        Press("NewMission/Go");
        DriveInto(manager->LastPoint.get(), 0.0f);
        Press("MissionDetails/Accept");
        return &manager->missions[static_cast<size_t>(number)];
    }
    static int StoredMission() { return PrefsStore::GetInt(PrefKeys::CURRENT_MISSION_KEY, 0); }
    static int Coins() { return PrefsStore::GetInt(PrefKeys::MONEY_KEY, 0); }
};

}  // namespace

TEST_F(MissionsSceneTest, TheSceneHoldsTheMissionTableWithEveryPlaceSwitchedOffUntilItsMoment) {
    PrefsStore::SetInt(PrefKeys::CURRENT_MODE_KEY, GameManager::kFreeDriveMode);
    ASSERT_TRUE(Open(false));
    MissionsManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(engine::FindObjectOfType<GameManager>()->missionsManager.get(), manager);
    ASSERT_EQ(manager->missions.size(), 30u);
    ASSERT_TRUE(manager->MissionPointsParent);
    // Guards the loop below, which would pass without checking a thing if the parent had no
    // children.
    EXPECT_GT(manager->MissionPointsParent->transform()->childCount(), 1);
    for (int i = 0; i < manager->MissionPointsParent->transform()->childCount(); ++i)
        EXPECT_FALSE(manager->MissionPointsParent->transform()->GetChild(i)->gameObject()->activeSelf());
    for (const Mission& m : manager->missions) {
        SCOPED_TRACE(m.ID);
        ASSERT_TRUE(m.StartPoint);
        EXPECT_FALSE(m.StartPoint->activeSelf());
        // The collider's enabled flag is separate from the object's active state, so each is
        // checked.
        EXPECT_FALSE(m.StartPoint->GetComponent<physics::BoxCollider>()->enabled());
        if (m.EndPoint) {
            EXPECT_FALSE(m.EndPoint->activeSelf());
        }
        // One spawn point per rival, and nothing else yet: cars join this container when a mission
        // starts, and the race test finds them by counting past the spawn points.
        EXPECT_EQ(m.AiCarsSpawnPointsContainer->transform()->childCount(), static_cast<int>(m.AiCars.size()));
    }
    // In free drive nothing is offered.
    RunFor(20);
    // Twenty seconds is longer than the 16 allowed for an offer elsewhere, so a missing popup is
    // not just one that was still to come.
    EXPECT_FALSE(Shown("NewMission"));
    EXPECT_EQ(manager->MissionsText, nullptr);
}

// A police mission's lure costs nothing between attempts: it is on only from the start of its
// mission to the end, and in place at the player's car as soon as it is on.
TEST_F(MissionsSceneTest, PatrolLuresRunOnlyWhileTheirMissionRuns) {
    ASSERT_TRUE(Open(false));
    MissionsManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    // The argument brings in inactive lures too, which all of them are at this point.
    const auto lures = engine::FindObjectsOfType<scenes::PursuitLure>(true);
    ASSERT_FALSE(lures.empty());
    for (const scenes::PursuitLure* lure : lures) EXPECT_FALSE(lure->isActiveAndEnabled());

    // With several police missions the last one found is used; which one does not matter, as each
    // should switch on a single lure.
    Mission* police = nullptr;
    for (Mission& m : manager->missions)
        for (const auto& on : m.ObjectsToEnableOnStart)
            if (on && on->GetComponent<scenes::PursuitLure>()) police = &m;
    ASSERT_NE(police, nullptr);
    // Started directly, without offer or driving. No frame runs before the distance check, so the
    // lure has to be in position the moment it is switched on.
    police->StartMission();
    int running = 0;
    for (const scenes::PursuitLure* lure : lures) {
        if (!lure->isActiveAndEnabled()) continue;
        ++running;
        EXPECT_LT(Vector3::Distance(lure->transform()->position(), PlayerCar()->transform()->position()), 5.0f);
    }
    // Also keeps the distance check honest: with no lure running, the loop would have compared
    // nothing.
    EXPECT_EQ(running, 1);
    police->EndMission();
    for (const scenes::PursuitLure* lure : lures) EXPECT_FALSE(lure->isActiveAndEnabled());
}

// The missions' rivals, patrols and targets are cars: a model's body on four tyres that roll on
// their colliders, and a patrol's light bar flashes its red and blue halves in turn.
TEST_F(MissionsSceneTest, TheMissionsCarsWearCarModelsAndPatrolsFlashTheirLightBars) {
    ASSERT_TRUE(Open(false));
    MissionsManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    std::set<MissionsManager::MissionsTypes> kinds;
    int patrols = 0;
    for (Mission& m : manager->missions) {
        if (m.AiCars.empty() || !kinds.insert(m.MissionType).second) continue;
        SCOPED_TRACE("mission of type " + std::to_string(static_cast<int>(m.MissionType)));
        engine::Transform* container = m.AiCarsSpawnPointsContainer->transform();
        const int spawnPoints = container->childCount();
        m.SpawnAiCars();
        ASSERT_EQ(container->childCount(), spawnPoints + static_cast<int>(m.AiCars.size()));
        for (int i = spawnPoints; i < container->childCount(); ++i) {
            engine::Transform* car = container->GetChild(i);
            SCOPED_TRACE(car->gameObject()->name());
            engine::Transform* body = car->Find("Shell/Body");
            ASSERT_NE(body, nullptr) << "a model, not a box";
            EXPECT_GT(body->gameObject()->GetComponent<render::MeshFilter>()->sharedMesh->vertices().size(), 500u);
            for (const char* wheel : {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"})
                EXPECT_NE(car->Find(std::string(wheel) + "/Model/Wheel/Tyre"), nullptr) << wheel;
            auto* bar = car->gameObject()->GetComponent<vehicle::LightBar>();
            if (m.MissionType != MissionsManager::MissionsTypes::Police) {
                EXPECT_EQ(bar, nullptr);
                continue;
            }
            ++patrols;
            ASSERT_NE(bar, nullptr);
            ASSERT_TRUE(bar->first && bar->second);
            std::set<std::pair<bool, bool>> seen;
            for (int step = 0; step < 10; ++step) {
                RunFor(0.1);
                seen.insert({bar->first->activeSelf(), bar->second->activeSelf()});
            }
            EXPECT_EQ(seen, (std::set<std::pair<bool, bool>>{{true, false}, {false, true}})) << "in turn, never both";
        }
    }
    EXPECT_TRUE(kinds.contains(MissionsManager::MissionsTypes::Race));
    EXPECT_GT(patrols, 0);
}

// The guidance's distance stands on the sky over the road ahead: against the sky's colours, from
// its top to its hazy horizon, it keeps at least the contrast of 3 to 1 that large text needs.
TEST_F(MissionsSceneTest, TheGuidanceDistanceReadsAgainstTheSkyBehindIt) {
    ASSERT_TRUE(Open(false));
    GameObject* arrow = Screen("GuidanceArrow");
    ASSERT_NE(arrow, nullptr);
    engine::Transform* label = arrow->transform()->Find("Distance");
    ASSERT_NE(label, nullptr);
    GameObject* distance = label->gameObject();
    auto luminance = [](engine::Color c) {
        auto linear = [](float v) { return std::pow(v, 2.2f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float text = luminance(distance->GetComponent<ui::Text>()->color);
    const render::Environment::Values& sky = render::Environment::Current();
    for (float t : {0.0f, 0.5f, 1.0f}) {
        const engine::Color behind{sky.skyHorizon.r + (sky.skyTop.r - sky.skyHorizon.r) * t,
                                   sky.skyHorizon.g + (sky.skyTop.g - sky.skyHorizon.g) * t,
                                   sky.skyHorizon.b + (sky.skyTop.b - sky.skyHorizon.b) * t, 1.0f};
        const float lighter = std::max(text, luminance(behind)), darker = std::min(text, luminance(behind));
        EXPECT_GE((lighter + 0.05f) / (darker + 0.05f), 3.0f) << "at " << t << " of the way up the sky";
    }
}

TEST_F(MissionsSceneTest, AWholeRaceIsPlayedThroughTheScenesOwnScreensAndTriggers) {
    ASSERT_TRUE(Open(false));
    MissionsManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    const int coins = Coins();
    ASSERT_TRUE(engine.RunUntil([] { return Shown("NewMission"); }, 16.0));
    Press("NewMission/Go");
    auto* arrow = engine::FindObjectOfType<DirectionalArrow>();
    ASSERT_TRUE(arrow->Following);
    ASSERT_EQ(arrow->Point.get(), manager->LastPoint.get());
    EXPECT_TRUE(Shown("GuidanceArrow/Arrow"));
    // The marker's glow stands on the point, where the player sees it, not high above it.
    ASSERT_TRUE(manager->LastParticals);
    const Vector3 glow =
        manager->LastParticals->transform()->GetChild(0)->position() - manager->LastPoint->transform()->position();
    EXPECT_LT(std::hypot(glow.x, glow.z), 1.0f);
    EXPECT_GT(glow.y, 0.0f);
    EXPECT_LT(glow.y, 8.0f);

    DriveInto(manager->LastPoint.get(), 0.0f);
    ASSERT_TRUE(Shown("MissionDetails"));
    auto text = resources::Resources::LoadText("missions");
    EXPECT_EQ(Screen("MissionDetails/Description")->GetComponent<ui::Text>()->text, manager->MissionDescription(0));
    EXPECT_EQ(text->text().substr(0, text->text().find('\n')), manager->MissionDescription(0));

    Press("MissionDetails/Accept");
    const Mission& race = manager->missions[0];
    ASSERT_EQ(race.MissionType, MissionsManager::MissionsTypes::Race);
    ASSERT_FALSE(race.QuickJumpToStartPoint);
    EXPECT_TRUE(race.MissionAlive);
    EXPECT_TRUE(race.StartPoint->activeSelf());
    EXPECT_EQ(arrow->Point.get(), race.StartPoint.get());

    DriveInto(race.StartPoint.get(), 0.0f);
    EXPECT_FALSE(race.StartPoint->activeSelf());
    ASSERT_TRUE(race.EndPoint);
    EXPECT_TRUE(race.EndPoint->activeSelf());
    // The race has begun and the arrow now leads to its finish.
    EXPECT_TRUE(arrow->Following);
    EXPECT_EQ(arrow->Point.get(), race.EndPoint.get());
    EXPECT_TRUE(Shown("GuidanceArrow/Arrow"));
    const int spawnPoints = static_cast<int>(race.AiCars.size());
    engine::Transform* cars = race.AiCarsSpawnPointsContainer->transform();
    ASSERT_EQ(cars->childCount(), 2 * spawnPoints);
    const engine::Ref<GameObject> rival = cars->GetChild(spawnPoints)->gameObject();
    RunFor(3);
    EXPECT_GT(rival->GetComponent<vehicle::CarController>()->speed(), 10.0f);  // the rival races off

    DriveInto(race.EndPoint.get());
    EXPECT_TRUE(Shown("MissionComplete"));
    EXPECT_FALSE(race.EndPoint->activeSelf());
    EXPECT_FALSE(rival);  // the attempt's cars leave with it
    EXPECT_FALSE(arrow->Following);
    EXPECT_EQ(StoredMission(), 1);
    EXPECT_EQ(Coins(), coins + MissionsManager::kMissionReward);

    Press("MissionComplete/Continue");
    EXPECT_FALSE(Shown("MissionComplete"));
    ASSERT_TRUE(engine.RunUntil([] { return Shown("NewMission"); }, 16.0));
    Press("NewMission/Go");
    EXPECT_EQ(manager->CurrentMission, 1);
}

TEST_F(MissionsSceneTest, AMissionEnteredFromAheadStartsWithTheCarLinedUpOnItsStart) {
    const Mission* accepted = Accepted(0);
    ASSERT_NE(accepted, nullptr);
    const Mission& race = *accepted;
    // Coming the other way at speed, as a player following the arrow from the meeting point does.
    const engine::Transform* start = race.StartPoint->transform();
    physics::RigidBody* body = PlayerCar()->rigidbody();
    // Starts 3 units past the start point and heads back at 15 units a second, so five frames of
    // 0.02 s bring it about 1.5 units nearer, enough to touch the trigger.
    body->SetPosition(start->position() + start->forward() * 3.0f);
    body->SetRotation(engine::Quaternion::LookRotation(-start->forward()));
    body->SetVelocity(-start->forward() * 15.0f);
    RunFrames(5);
    ASSERT_FALSE(race.StartPoint->activeSelf()) << "the race has started";

    const engine::Transform* car = PlayerCar()->transform();
    // The car arrived with a dot product of -1, so this passes only if the start turned it round;
    // 0.95 allows about 18 degrees of error.
    EXPECT_GT(Vector3::Dot(car->forward(), start->forward()), 0.95f) << "facing the race's way";
    EXPECT_LT(Vector3::Distance(car->position(), start->position()), 1.5f);
    // The 15 units a second it came with must be gone, or it would roll off the start it was just
    // lined up on.
    EXPECT_LT(body->velocity().magnitude(), 2.0f);
}

TEST_F(MissionsSceneTest, InAChaseTheArrowLeadsToTheCarToBeRammed) {
    const Mission* accepted = Accepted(3);
    ASSERT_NE(accepted, nullptr);
    const Mission& chase = *accepted;
    ASSERT_EQ(chase.MissionType, MissionsManager::MissionsTypes::ChaseAndDamage);
    DriveInto(chase.StartPoint.get(), 0.0f);

    auto* arrow = engine::FindObjectOfType<DirectionalArrow>();
    ASSERT_TRUE(arrow->Following);
    ASSERT_TRUE(arrow->Point);
    EXPECT_NE(arrow->Point->GetComponent<vehicle::CarController>(), nullptr);
    // Cars of an attempt are children of this container, so the arrow's target is one of this
    // mission's rivals and not the player's own car.
    EXPECT_EQ(arrow->Point->transform()->parent(), chase.AiCarsSpawnPointsContainer->transform());
}

TEST_F(MissionsSceneTest, TheScriptedPlayerWinsTheFirstMissionOnItsOwn) {
    engine::LogCapture log;
    ASSERT_TRUE(Open(true));
    ASSERT_TRUE(engine.RunUntil([] { return StoredMission() >= 1; }, 900.0));
    RunFor(1);
    EXPECT_TRUE(log.Contains("Autoplay: mission 1 (Race) is offered; following the arrow"));
    EXPECT_TRUE(log.Contains("Autoplay: mission 1 started"));
    bool reported = false;
    for (const std::string& line : log.Lines())
        if (line.rfind("Autoplay: mission 1 (Race) won, +50 coins", 0) == 0 &&
            line.find("saved mission number 1") != std::string::npos)
            reported = true;
    EXPECT_TRUE(reported);
}

// A mission's details and its result ask the player to read and choose: a car that rolls into
// them at speed, the throttle still held, stops under them instead of running on into whatever
// lies ahead (it once hit a wall at 142 km/h under MISSION COMPLETE).
TEST_F(MissionsSceneTest, TheDetailsAndTheResultStopACarThatRollsIntoThemAtSpeed) {
    struct Case {
        const char* panel;
        bool started;  // the race under way, rolling into its finish; else into the meeting point
    };
    for (const Case& c : {Case{"MissionDetails", false}, Case{"MissionComplete", true}}) {
        SCOPED_TRACE(c.panel);
        PrefsStore::SetInt(PrefKeys::CURRENT_MISSION_KEY, 0);
        ASSERT_TRUE(Open(false));
        ASSERT_TRUE(engine.RunUntil([] { return Shown("NewMission"); }, 16.0));
        Press("NewMission/Go");
        const GameObject* point = Manager()->LastPoint.get();
        if (c.started) {
            DriveInto(point, 0.0f);
            Press("MissionDetails/Accept");
            DriveInto(Manager()->missions[0].StartPoint.get(), 0.0f);
            point = Manager()->missions[0].EndPoint.get();
        }
        ASSERT_NE(point, nullptr);
        Press("EngineButtons/StartEngine");
        input::SimulatedInput& keys = input::InputSystem::Get().simulated();
        keys.PressKey(input::KeyCode::UpArrow);
        physics::RigidBody* body = PlayerCar()->rigidbody();
        const engine::Transform* at = point->transform();
        body->SetPosition(at->position() + Vector3{0, 0.4f, 0} - at->forward() * 6.0f);
        body->SetRotation(at->rotation());
        body->SetVelocity(at->forward() * 25.0f);  // 90 km/h
        ASSERT_TRUE(engine.RunUntil([&] { return Shown(c.panel); }, 2.0));
        const Vector3 shownAt = body->position();
        RunFor(5);
        keys.ReleaseKey(input::KeyCode::UpArrow);
        EXPECT_LT(body->velocity().magnitude(), 0.5f);
        // About its braking distance from 90 km/h, where it would have gone 125 m and more.
        EXPECT_LT(Vector3::Distance(body->position(), shownAt), 60.0f) << "it stopped under the panel";
    }
}

TEST_F(MissionsSceneTest, InFreeDriveTheChosenCarMovesTheCheckpointCourseOnGateByGate) {
    PrefsStore::SetInt(PrefKeys::CURRENT_MODE_KEY, GameManager::kFreeDriveMode);
    ASSERT_TRUE(Open(false));
    auto* course = PlayerCar()->GetComponent<CheckPoints>();
    ASSERT_NE(course, nullptr);
    ASSERT_TRUE(course->cp);
    engine::Transform* gates = course->cp->transform();
    // kLastCheckpoint is an index, hence one more gate than its value.
    ASSERT_EQ(gates->childCount(), CheckPoints::kLastCheckpoint + 1);
    for (int gate = 0; gate < 3; ++gate) {
        SCOPED_TRACE(gate);
        ASSERT_TRUE(gates->GetChild(gate)->gameObject()->activeSelf());
        // The car is put 1.6 below the gate's own position, where the gate can register it.
        DriveInto(gates->GetChild(gate)->gameObject(), -1.6f);
        // The count doubles as the index of the next gate: passing gate 0 makes it 1, switches
        // gate 0 off and gate 1 on.
        EXPECT_EQ(course->count, gate + 1);
        EXPECT_FALSE(gates->GetChild(gate)->gameObject()->activeSelf());
        EXPECT_TRUE(gates->GetChild(gate + 1)->gameObject()->activeSelf());
    }
}

namespace {

// The out-of-fuel screen is a modal: the car has stopped. The missions' popups that open on
// their own wait under it (never drawn over it) and are back as soon as a can is in the tank.
TEST_F(MissionsSceneTest, TheOutOfFuelScreenComesBeforeTheMissionPopupsAndTheyReturnAfterARefill) {
    ASSERT_TRUE(Open(false));
    Press("EngineButtons/StartEngine");
    vehicle::CarController* car = PlayerCar();
    ASSERT_NE(car, nullptr);
    GameObject* dry = GameObject::Find("DrivingCanvas/OutOfFuel");
    ASSERT_EQ(dry, nullptr);
    auto runDry = [&] {
        car->fuelTank = 0.01f;
        RunFrames(2);
        ASSERT_TRUE(Shown("OutOfFuel"));
    };

    // The offer's pause runs out while the tank is dry.
    runDry();
    // The offer cannot be seen under the modal, so the vibration that goes with it is the evidence
    // that it was made. Without it, the hidden popup below could just as well mean no offer at
    // all.
    const int vibrations = engine::Handheld::vibrationCount();
    RunFor(Manager()->MaxWaitNextMission + 1.0f);
    EXPECT_GT(engine::Handheld::vibrationCount(), vibrations) << "the manager made its offer on its own time";
    EXPECT_FALSE(Shown("NewMission"));
    Press("OutOfFuel/Refill");
    EXPECT_FALSE(Shown("OutOfFuel"));
    // No frame runs after the press, so the popup must be back within the click itself.
    EXPECT_TRUE(Shown("NewMission"));

    // The details are open at the meeting point when the tank runs dry.
    Press("NewMission/Go");
    // Calls the arrival directly, since a car that has just been dry need not be driven to the
    // point for this.
    Manager()->OnArrivedToPoint();
    ASSERT_TRUE(Shown("MissionDetails"));
    runDry();
    EXPECT_FALSE(Shown("MissionDetails"));
    RunFor(2);
    // Two seconds on, the details must still be held back, not merely hidden in the frame the
    // screen opened.
    EXPECT_FALSE(Shown("MissionDetails"));
    Press("OutOfFuel/Refill");
    EXPECT_TRUE(Shown("MissionDetails"));
    EXPECT_FALSE(Shown("NewMission")) << "only what was open comes back";
}

}  // namespace

namespace {

// A mission's details or result that comes up while the car stands in a fuel station replaces
// the station's screen: that screen lay over CONTINUE and ACCEPT while the panel held the car,
// so the player could neither answer nor drive out. It comes back once the panel has gone.
TEST_F(MissionsSceneTest, AMissionsPanelInAFuelStationPutsTheStationsScreenAwayUntilItHasGone) {
    ASSERT_TRUE(Open(false));
    ASSERT_TRUE(engine.RunUntil([] { return Shown("NewMission"); }, 16.0));
    Press("NewMission/Go");
    GameObject* meeting = Manager()->LastPoint.get();
    ASSERT_NE(meeting, nullptr);
    // A station by the meeting point: the car drives into both.
    auto* station = engine::FindObjectOfType<FuelTrigger>();
    ASSERT_NE(station, nullptr);
    station->transform()->SetPosition(meeting->transform()->position());
    DriveInto(meeting, 0.0f);
    ASSERT_TRUE(station->entered);
    ASSERT_TRUE(Shown("MissionDetails"));
    EXPECT_FALSE(Shown("FuelStation"));
    auto* later = Screen("MissionDetails/Later")->GetComponent<ui::Button>();
    ASSERT_TRUE(ui::KeyboardNavigation::IsReachable(*later)) << "a player can answer the details";
    test_support::MouseClick(engine, later->GetComponent<ui::RectTransform>()->screenRect().center());
    RunFrames(1);
    EXPECT_FALSE(Shown("MissionDetails"));
    EXPECT_TRUE(Shown("FuelStation")) << "the car is still in the station";
}

// What stays on the driving screen while playing (gauges, buttons, pads, the mission's panels,
// the guidance arrow) covers nothing else there, with everything a mission can show up at once.
// Dialogs over the screen are left out: covering is what they are for. Only the steering kinds
// share their place, since one shows at a time.
// The same on every shape and size of screen, all of it inside the window.
class DrivingLayoutTest : public MissionsSceneTest, public ::testing::WithParamInterface<test_support::ScreenSize> {};

INSTANTIATE_TEST_SUITE_P(Screens, DrivingLayoutTest, ::testing::ValuesIn(test_support::kScreenSizes),
                         test_support::SizeName);

TEST_P(DrivingLayoutTest, NothingThatStaysOnTheDrivingScreenCoversAnythingElseThere) {
    ASSERT_TRUE(Open(false));
    engine::Screen::SetShownSize(GetParam().width, GetParam().height);
    engine::Transform* canvas = GameObject::Find("DrivingCanvas")->transform();
    const char* panels[] = {"FuelGauges",
                            "SeatBeltButton",
                            "MissionTimer",
                            "MissionEarnings",
                            "TargetHealth",
                            "Distance",
                            "GuidanceArrow/Arrow",
                            "GuidanceArrow/Distance",
                            "HouseAdIcon",
                            "HouseAdBanner",
                            "ViewButton",
                            "PauseMenuButton",
                            "Speed",
                            "EngineButtons/StartEngine",
                            "RepairButton",
                            "TouchControls/Steering/Left",
                            "TouchControls/Steering/Right",
                            "TouchControls/Pedals/Brake",
                            "TouchControls/Pedals/Gas",
                            "TouchControls/HandBrake/Pad",
                            "TouchControls/Nitro/Pad",
                            "TouchControls/Gears/ShiftUp",
                            "TouchControls/Gears/Gear",
                            "TouchControls/Gears/ShiftDown"};
    std::vector<std::pair<std::string, render::Rect>> placed;
    for (const char* path : panels) {
        engine::Transform* panel = canvas->Find(path);
        ASSERT_NE(panel, nullptr) << path;
        for (engine::Transform* up = panel; up && up != canvas; up = up->parent()) up->gameObject()->SetActive(true);
        placed.emplace_back(path, panel->gameObject()->GetComponent<ui::RectTransform>()->screenRect());
    }
    RunFrames(1);
    for (auto& [path, rect] : placed) {
        rect = canvas->Find(path)->gameObject()->GetComponent<ui::RectTransform>()->screenRect();
        EXPECT_TRUE(test_support::Inside(rect, GetParam().rect())) << path << " is not wholly in the window";
    }
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_TRUE(test_support::Apart(placed[i].second, placed[j].second))
                << placed[i].first << " and " << placed[j].first << " cover each other";
}

}  // namespace
