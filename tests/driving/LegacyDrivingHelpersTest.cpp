/*
 * Covers the older driving helpers: keyboard and on-screen controls, skid marks and their pool,
 * the statistics, the frame time read-out and the trailer camera zone. Input tests press keys on
 * the simulated device or call the button methods, step frames, and read the result in the
 * component and in DriveInput::Player(). Other tests set a car's velocity or raise mission events
 * and look at the objects, sounds and stored counters that follow. DriveInput, PrefsStore, the
 * mark pool and the mission events are reached through static calls, so what a test leaves there
 * matters to the next use.
 */
#include <gtest/gtest.h>

#include "core/PrefsStore.h"
#include "driving/CrashTestSupport.h"
#include "driving/FPS.h"
#include "driving/InputSystem.h"
#include "driving/SkidMarkPool.h"
#include "driving/SkidMarks.h"
#include "driving/Statistics.h"
#include "driving/TrailerCamera.h"
#include "missions/MissionsManager.h"
#include "missions/StatisticsBridge.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Prefab.h"
#include "platform/input/InputSystem.h"
#include "platform/legacy/CameraManager.h"
#include "platform/legacy/Horn.h"
#include "platform/legacy/SteeringWheel.h"
#include "platform/legacy/VehicleController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/TrailMesh.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "support/GameTest.h"

namespace {

using input::KeyCode;
using vehicle::DriveInput;

// Build has to run first in a test: until then `controls`, `wheelPad` and `arrows` are null.
class LegacyInputTest : public GameTest {
protected:
    InputSystem* controls = nullptr;
    input::SimulatedInput& device = input::InputSystem::Get().simulated();
    engine::GameObject* wheelPad = nullptr;
    engine::GameObject* arrows = nullptr;

    // The player's drive input is shared, so it is released here to keep held values out of later
    // tests.
    ~LegacyInputTest() override { DriveInput::Player().Release(); }

    // The choice is stored before the component exists, because its start reads it. The two frames
    // let that start run with the pads already set and find the car, which is not assigned here.
    void Build(int controlType) {
        PrefsStore::SetInt("ControlType", controlType);
        Make("Car")->AddComponent<legacy::VehicleController>();
        engine::GameObject* holder = Make("Controls");
        wheelPad = Make("Wheel");
        arrows = Make("Arrows");
        controls = holder->AddComponent<InputSystem>();
        controls->sWheel = wheelPad;
        controls->arrowKeys = arrows;
        RunFrames(2);
    }
    void Hold(KeyCode key) {
        device.PressKey(key);
        RunFrames(1);
    }
    void Let(KeyCode key) {
        device.ReleaseKey(key);
        RunFrames(1);
    }
};

TEST_F(LegacyInputTest, TheStoredControlChoiceShowsItsPads) {
    struct Case {
        int stored;
        bool wheel, arrowKeys, wheelSteers, tilt;
    };
    // 0 shows the wheel pad and 1 the arrow keys; 3 shows neither pad and turns on accelInput
    // instead.
    const Case cases[] = {
        {0, true, false, true, false}, {1, false, true, false, false}, {3, false, false, false, true}};
    for (const Case& c : cases) {
        Build(c.stored);
        EXPECT_EQ(wheelPad->activeSelf(), c.wheel) << c.stored;
        EXPECT_EQ(arrows->activeSelf(), c.arrowKeys) << c.stored;
        EXPECT_EQ(controls->sWheelControl, c.wheelSteers) << c.stored;
        EXPECT_EQ(controls->accelInput, c.tilt) << c.stored;
        ASSERT_TRUE(controls->controller);
        // The car is taken before the controls go: afterwards `controls` points at freed memory.
        engine::GameObject* car = controls->controller->gameObject();
        // Both go at once, before the next Build, so that its lookup cannot find the car of the
        // previous case.
        engine::Object::DestroyImmediate(controls->gameObject());
        engine::Object::DestroyImmediate(car);
    }
}

TEST_F(LegacyInputTest, BackOnTheKeyboardBrakesAndReverseTurnsTheThrottleRound) {
    Build(1);
    Hold(KeyCode::S);
    RunFor(0.3);
    EXPECT_TRUE(controls->handBrake);
    EXPECT_EQ(controls->motorInput, 0.0f);
    EXPECT_EQ(DriveInput::Player().handBrake, 1.0f);
    // S is let go first, since it holds the hand brake. R toggles on a press, so reversing stays
    // on after the key is released, and W then gives a motor input of -1.
    Let(KeyCode::S);
    Hold(KeyCode::R);
    Let(KeyCode::R);
    EXPECT_TRUE(controls->reversing);
    Hold(KeyCode::W);
    RunFor(0.3);
    EXPECT_EQ(controls->motorInput, -1.0f);
    EXPECT_GT(DriveInput::Player().brake, 0.0f);  // the package reverses on the brake
    EXPECT_EQ(DriveInput::Player().throttle, 0.0f);
}

TEST_F(LegacyInputTest, KeysSoundTheHornAndStepTheCameras) {
    Build(1);
    engine::GameObject* holder = controls->gameObject();
    auto* horn = holder->AddComponent<legacy::Horn>();
    horn->hornClip = audio::AudioClip::Create("horn", 8000, 1, 8000);
    auto* cameras = holder->AddComponent<legacy::CameraManager>();
    cameras->cameras = {Make("Chase"), Make("Orbit")};
    controls->hornComponent = horn;
    controls->camManager = cameras;
    Hold(KeyCode::H);
    EXPECT_TRUE(horn->sounding());
    Let(KeyCode::H);
    EXPECT_FALSE(horn->sounding());
    Hold(KeyCode::C);
    // Released so that the next Hold is a fresh press; otherwise an unchanged camera would say
    // nothing about canChangeCamera.
    Let(KeyCode::C);
    EXPECT_EQ(cameras->current(), 1);
    EXPECT_FALSE(cameras->cameras[0]->activeSelf());
    cameras->canChangeCamera = false;
    Hold(KeyCode::C);
    EXPECT_EQ(cameras->current(), 1);
}

TEST_F(LegacyInputTest, OnScreenButtonsAndTheWheelSteerInMobileMode) {
    Build(0);
    controls->controllType = InputType::Mobile;
    engine::GameObject* wheelObject = Make("SteeringWheel");
    auto* rect = wheelObject->AddComponent<ui::RectTransform>();
    // The pointer stays 80 from the centre, inside the half width of 100. Going from the top to
    // the right is 90 degrees, and 90 / 200 gives a steering input of 0.45.
    rect->sizeDelta = {200, 200};
    rect->anchoredPosition = {300, 300};
    auto* wheel = wheelObject->AddComponent<legacy::SteeringWheel>();
    controls->steeringWheel = wheel;
    RunFrames(1);
    const engine::Vector2 c = wheel->centre();
    ui::PointerEventData press;
    press.position = {c.x, c.y + 80};  // top of the wheel
    wheel->OnPointerDown(press);
    press.position = {c.x + 80, c.y};  // a quarter turn clockwise
    wheel->OnDrag(press);
    RunFrames(1);
    EXPECT_NEAR(wheel->angle(), 90.0f, 0.5f);
    EXPECT_NEAR(controls->steerInput, 90.0f / 200.0f, 0.01f);
    wheel->OnPointerUp(press);
    RunFor(1.0);
    EXPECT_EQ(wheel->angle(), 0.0f);  // back to the middle

    // With the wheel no longer steering, the buttons do. Each sets a value that lasts until its
    // release call, and DriveInput follows on the next frame.
    controls->sWheelControl = false;
    controls->Throttle();
    controls->Steer(true);
    RunFrames(1);
    EXPECT_EQ(DriveInput::Player().throttle, 1.0f);
    EXPECT_EQ(DriveInput::Player().steering, 1.0f);
    controls->ThrottleRelease();
    controls->SteerRelease();
    RunFrames(1);
    EXPECT_EQ(DriveInput::Player().throttle, 0.0f);
    EXPECT_EQ(DriveInput::Player().steering, 0.0f);
}

class SkidMarksTest : public CrashTest {
protected:
    SkidMarks* skids = nullptr;
    vehicle::CarController* car = nullptr;
    engine::Prefab mark{"SkidMark", [](engine::Transform* parent) {
                            engine::GameObject* go = engine::GameObject::Create("SkidMark", parent);
                            go->AddComponent<render::TrailMesh>();
                            return go;
                        }};

    void SetUp() override {
        car = Car();
        auto wheels = car->GetComponentsInChildren<physics::WheelCollider>();
        ASSERT_FALSE(wheels.empty());
        // Just the first wheel gets the component, so a single mark and a single sound have to be
        // followed.
        skids = wheels[0]->gameObject()->AddComponent<SkidMarks>();
        skids->CorrespondingCollider = wheels[0];
        skids->skidMarkTemplate = mark;
        auto* sound = wheels[0]->gameObject()->AddComponent<audio::AudioSource>();
        // Silent from the start, so a playing source can be put down to the skid.
        sound->playOnAwake = false;
        sound->loop = true;
        sound->clip = audio::AudioClip::Create("skid", 8000, 1, 8000);
        skids->skidSound = sound;
        RunFor(1.0);  // settle on the wheels
    }
    // The speed is set anew for one frame at a time, because tyre grip eats up a sideways slide.
    // The car faces along z, so x is sideways.
    void Slide(float sideways) {
        car->rigidbody()->SetVelocity({sideways, 0, 0});
        RunFrames(1);
    }
};

TEST_F(SkidMarksTest, ASidewaysSlideLaysAMarkThatStaysOnTheRoadUntilTheSlipDropsLow) {
    EXPECT_FALSE(skids->skiding);
    for (int i = 0; i < 30; ++i) Slide(8.0f);
    ASSERT_TRUE(skids->skiding);
    ASSERT_TRUE(skids->skid);
    EXPECT_EQ(skids->skid->name(), "skid");
    EXPECT_EQ(skids->skid->transform()->parent(), nullptr);  // left on the road
    EXPECT_TRUE(skids->skidSound->isPlaying());
    EXPECT_GE(skids->skid->GetComponent<render::TrailMesh>()->pointCount(), 2);
    car->rigidbody()->SetVelocity({0, 0, 0});
    RunFor(2.0);
    EXPECT_FALSE(skids->skiding);
    EXPECT_FALSE(skids->skidSound->isPlaying());
}

TEST_F(SkidMarksTest, BetweenTheThresholdsASkidKeepsGoingAndNoneStarts) {
    // 0.4 sideways against 8 forward is a slip of about 0.05, between 0.01 and 0.07. The flag is
    // set by hand, with no mark laid, so a skid started during the loop would show as a mark in
    // `skid`.
    skids->onSlip = 0.07f;
    skids->offSlip = 0.01f;
    skids->skiding = true;  // a skid under way
    physics::WheelHit hit;
    for (int i = 0; i < 10; ++i) {
        car->rigidbody()->SetVelocity({0.4f, 0, 8.0f});  // about 0.05 sideways slip
        RunFrames(1);
    }
    // Confirms that the slip really lay between the thresholds; outside them the checks after it
    // would prove nothing.
    ASSERT_TRUE(skids->CorrespondingCollider->GetGroundHit(hit));
    EXPECT_GT(std::fabs(hit.sidewaysSlip), 0.01f);
    EXPECT_LT(std::fabs(hit.sidewaysSlip), 0.07f);
    EXPECT_TRUE(skids->skiding);
    EXPECT_FALSE(skids->skid);  // nothing new was started
}

// Take hands out new marks up to kCapacity and from then on reuses them in the order they were
// laid. A reused mark is moved and its trail emptied, so the old line does not stretch to the new
// place.
TEST(SkidMarkPoolTest, BeyondItsCapacityTheOldestMarkIsLaidAgain) {
    engine::Engine engine;
    engine::Prefab mark{"SkidMark", [](engine::Transform* parent) {
                            engine::GameObject* go = engine::GameObject::Create("SkidMark", parent);
                            go->AddComponent<render::TrailMesh>();
                            return go;
                        }};
    std::vector<engine::GameObject*> made;
    for (size_t i = 0; i < SkidMarkPool::kCapacity; ++i)
        made.push_back(SkidMarkPool::Take(mark, {static_cast<float>(i), 0, 0}, {}, nullptr));
    EXPECT_EQ(SkidMarkPool::size(), SkidMarkPool::kCapacity);
    engine::GameObject* again = SkidMarkPool::Take(mark, {0, 0, 99}, {}, nullptr);
    EXPECT_EQ(again, made[0]);
    EXPECT_EQ(again->transform()->position(), (engine::Vector3{0, 0, 99}));
    EXPECT_EQ(again->GetComponent<render::TrailMesh>()->pointCount(), 0);
    EXPECT_EQ(SkidMarkPool::size(), SkidMarkPool::kCapacity);
    // made[0] has just been laid again and is now the newest, so made[1] is next in line.
    EXPECT_EQ(SkidMarkPool::Take(mark, {}, {}, nullptr), made[1]);
}

TEST(SkidMarkPoolTest, PreparedMarksAreLaidBeforeAnyIsBuiltAndWaitSwitchedOff) {
    engine::Engine engine;
    int built = 0;
    engine::Prefab mark{"SkidMark", [&built](engine::Transform* parent) {
                            ++built;
                            engine::GameObject* go = engine::GameObject::Create("SkidMark", parent);
                            go->AddComponent<render::TrailMesh>();
                            return go;
                        }};
    // Prepare fills the reserve up to the given number rather than adding to it. Waiting marks
    // count in prepared(), not in size().
    SkidMarkPool::Prepare(mark, 3);
    EXPECT_EQ(built, 3);
    EXPECT_EQ(SkidMarkPool::prepared(), 3u);
    EXPECT_EQ(SkidMarkPool::size(), 0u);
    SkidMarkPool::Prepare(mark, 3);  // enough already
    EXPECT_EQ(built, 3);

    engine::GameObject* wheel = engine::GameObject::Create("Wheel");
    std::vector<engine::GameObject*> laid;
    for (int i = 0; i < 3; ++i) {
        // Each Take moves one mark from the reserve to the pool: 3 and 0 become 0 and 3, with
        // nothing built.
        engine::GameObject* m = SkidMarkPool::Take(mark, {static_cast<float>(i), 0, 0}, {}, wheel->transform());
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->activeInHierarchy());
        EXPECT_EQ(m->transform()->parent(), wheel->transform());
        EXPECT_EQ(m->transform()->position(), (engine::Vector3{static_cast<float>(i), 0, 0}));
        // Ready before it was ever switched on: its mesh exists and sits in its filter.
        ASSERT_NE(m->GetComponent<render::TrailMesh>()->mesh(), nullptr);
        laid.push_back(m);
    }
    EXPECT_EQ(built, 3);
    EXPECT_EQ(SkidMarkPool::prepared(), 0u);
    EXPECT_EQ(SkidMarkPool::size(), 3u);
    SkidMarkPool::Take(mark, {}, {}, nullptr);  // none left prepared: a new one, the pool has room
    EXPECT_EQ(built, 4);
    EXPECT_EQ(SkidMarkPool::size(), 4u);
}

class StatisticsTest : public CrashTest {};

TEST_F(StatisticsTest, TheCountersFollowDentsMissionsAndPayingHitsAndTheScreenShowsThem) {
    vehicle::CarController* car = Car();
    auto* controller = car->gameObject()->AddComponent<legacy::VehicleController>();
    controller->setsDrivingValues = false;
    Make("VehicleSceneManager")->AddComponent<vehicle::VehicleSceneManager>();
    vehicle::VehicleSceneManager::Instance()->SetActivePlayerVehicle(car);
    Make("Statistics bridge")->AddComponent<StatisticsBridge>();
    Wall({0, 0.5f, 12});
    DriveInto(car, 40.0f, 2.0);
    EXPECT_EQ(PrefsStore::GetInt("TotalCollisions"), 1);

    // PassedLevels takes over the 3 stored under this key and does not count the one mission
    // passed here, so the key must be written before the events.
    PrefsStore::SetInt("cmcmcmascajs8", 3);
    MissionsManager::OnMissionEnded.Raise(true);
    MissionsManager::OnMissionEnded.Raise(false);
    MissionsManager::OnBreakablePaid.Raise();
    EXPECT_EQ(PrefsStore::GetInt("TotalPassed"), 1);
    EXPECT_EQ(PrefsStore::GetInt("TotalFailed"), 1);
    EXPECT_EQ(PrefsStore::GetInt("PassedLevels"), 3);
    EXPECT_EQ(PrefsStore::GetInt("LevelXP"), 60);

    PrefsStore::SetInt("Coins", 1234);
    engine::GameObject* screen = Make("Statistics");
    // Kept off while the fields are assigned, so that the screen first fills itself in with them
    // all set.
    screen->SetActive(false);
    auto* stats = screen->AddComponent<Statistics>();
    auto text = [&](const char* name) { return Make(name, screen->transform())->AddComponent<ui::Text>(); };
    stats->TotalPassed = text("Passed");
    stats->TotalCollisions = text("Collisions");
    stats->TotalScores = text("Scores");
    stats->levelXpTXT = text("XP");
    stats->levelXP = Make("Bar", screen->transform())->AddComponent<ui::Slider>();
    // The stored 60 exceeds this maximum, so the slider stops at 50, and the text shows the
    // slider's value, not the stored one.
    stats->levelXP->SetMaxValue(50);
    screen->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(stats->TotalPassed->text, "1");
    EXPECT_EQ(stats->TotalCollisions->text, "1");
    EXPECT_EQ(stats->TotalScores->text, "1234 $");
    EXPECT_EQ(stats->levelXP->value(), 50.0f);  // 60 clamped to the bar
    EXPECT_EQ(stats->levelXpTXT->text, "50");
}

class FrameTimeTest : public GameTest {};

TEST_F(FrameTimeTest, AtSixtyFramesASecondTheReadOutSettlesOn16Point7Milliseconds) {
    // No frame step is set here, so the test relies on the 60 frames a second the base fixture
    // brings. One sixtieth of a second is 0.01667 s, shown as 16.7 ms; for 0.05 s, 1 / 0.05 gives
    // 20 fps.
    auto* fps = Make("FPS")->AddComponent<FPS>();
    RunFor(3.0);
    EXPECT_NEAR(fps->deltaTime, 1.0f / 60.0f, 1e-4f);
    EXPECT_EQ(fps->label->text, "16.7 ms (60 fps)");
    EXPECT_EQ(FPS::Format(0.05f), "50.0 ms (20 fps)");
}

class TrailerCameraTest : public CrashTest {};

TEST_F(TrailerCameraTest, ThePlayersCarInTheZoneHoldsTheTrailerCameraAndShowsTheCourse) {
    engine::GameObject* rig = Make("Cameras");
    auto* cameras = rig->AddComponent<legacy::CameraManager>();
    cameras->cameras = {Make("Chase"), Make("Trailer view")};
    engine::GameObject* zone = Make("TrailerZone");
    // The zone reaches from -3 to 3 along z. From -20 at 10 a second, two seconds bring an
    // unslowed car to about the centre, and the three after the second push carry it out again.
    zone->transform()->SetPosition({0, 1, 0});
    auto* box = zone->AddComponent<physics::BoxCollider>();
    box->SetSize({6, 4, 6});
    box->SetTrigger(true);
    auto* trailer = zone->AddComponent<TrailerCamera>();
    trailer->cameraIndex = 1;
    trailer->helpArrow = Make("Arrow");
    trailer->checkPoints = Make("Course");
    // A separate reference to the arrow, which turns empty once the object is destroyed, whatever
    // happens to the trailer's own field.
    engine::Ref<engine::GameObject> arrow = trailer->helpArrow;
    RunFrames(1);
    EXPECT_FALSE(trailer->checkPoints->activeSelf());

    vehicle::CarController* car = Car({}, {0, 0.4f, -20});
    // Tagged on each collider's own object, since any of them may be the first to touch the zone.
    for (auto* collider : car->GetComponentsInChildren<physics::Collider>()) collider->gameObject()->SetTag("Player");
    RunFor(0.5);
    car->rigidbody()->SetVelocity({0, 0, 10});
    RunFor(2.0);
    EXPECT_EQ(cameras->current(), 1);
    EXPECT_FALSE(cameras->canChangeCamera);
    EXPECT_TRUE(trailer->checkPoints->activeSelf());
    EXPECT_FALSE(arrow);
    // Pushed again so that rolling losses cannot leave the car standing in the zone. Leaving it
    // brings back camera 0 and lets the cameras be changed again.
    car->rigidbody()->SetVelocity({0, 0, 10});
    RunFor(3.0);
    EXPECT_EQ(cameras->current(), 0);
    EXPECT_TRUE(cameras->canChangeCamera);
}

}  // namespace
