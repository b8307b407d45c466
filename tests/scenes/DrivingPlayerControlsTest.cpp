/*
 * Drives the player's car through simulated touches and button clicks in the real driving scene.
 * Each test opens the scene, finds pads by their path on the canvas, and lets frames run between a
 * touch and the check on it, because input takes effect as frames pass. A finger begun under an id
 * stays down until EndTouch gets the same id, so several pads can be held at once. Checks read
 * either the shared player DriveInput, which holds what the pads ask for, or the car, which shows
 * what came of it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "driving/MobileControllerType.h"
#include "platform/engine/Find.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/VirtualClock.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DriveInput.h"
#include "platform/vehicle/Gearbox.h"
#include "platform/vehicle/PlayerDriveInput.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "scenes/GameScenes.h"
#include "support/DirectedScenes.h"
#include "support/GameTest.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The driving scene from the real content, played with fingers on the screen.
class DrivingPlayerControlsTest : public GameTest {
protected:
    input::SimulatedInput& device = input::InputSystem::Get().simulated();

    // Virtual time moves 0.02 s per frame, 50 frames to a second, so the speeds and distances
    // checked below don't depend on how fast the machine runs.
    DrivingPlayerControlsTest() { engine.virtualClock()->SetFrameStep(0.02); }

    // Scene content is read on a worker thread: wait in real time, frame by frame, for it.
    bool Open(bool autoplay) {
        // Scenes must be registered before the load asks for the driving scene.
        if (autoplay)
            test_support::RegisterDirectedScenes();
        else
            scenes::GameScenes::Register();
        engine::SceneManager::LoadSceneAsync(scenes::GameScenes::kDriving);
        const bool arrived = RunFramesUntilScene("Driving");
        RunFrames(3);  // the game manager switches the car on; its parts start the frame after
        return arrived;
    }
    // Null while there is no vehicle manager, so tests assert on the result before using it.
    static vehicle::CarController* PlayerCar() {
        vehicle::VehicleSceneManager* m = vehicle::VehicleSceneManager::Instance();
        return m ? m->activePlayerVehicle() : nullptr;
    }
    // Takes a path below TouchControls and measures the pad at the time of the call, so ask again
    // after the pads have moved. A missing pad records a failure and gives (-1, -1); ASSERT can't
    // be used here because it needs a function that returns void.
    static Vector2 CentreOf(const std::string& pad) {
        GameObject* object = GameObject::Find("DrivingCanvas/TouchControls/" + pad);
        EXPECT_NE(object, nullptr) << pad;
        return object ? object->GetComponent<ui::RectTransform>()->screenRect().center() : Vector2{-1.0f, -1.0f};
    }
    static vehicle::DriveInput& Player() { return vehicle::DriveInput::Player(); }
};

TEST_F(DrivingPlayerControlsTest, HoldingTheGasPadDrivesTheCarForwardAndSwappedPadsKeepTheirJobs) {
    ASSERT_TRUE(Open(false));
    ASSERT_NE(engine::FindObjectOfType<vehicle::PlayerDriveInput>(), nullptr);
    GameObject* start = GameObject::Find("DrivingCanvas/EngineButtons/StartEngine");
    ASSERT_NE(start, nullptr);
    start->GetComponent<ui::Button>()->Click();
    vehicle::CarController* car = PlayerCar();
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(car->engineRunning);
    const Vector3 from = car->transform()->position();
    // Position and heading are taken before the throttle opens. The dot product below then counts
    // only travel along the first heading: a move of (3, 0, 30) with forward (0, 0, 1) gives 30,
    // and a purely sideways slide gives 0.
    const Vector3 ahead = car->transform()->forward();

    // Kept as a plain screen point, because after the swap the same spot is pressed again with a
    // different pad under it.
    const Vector2 gas = CentreOf("Pedals/Gas");
    device.BeginTouch(0, gas);
    RunFor(4);
    EXPECT_EQ(Player().throttle, 1.0f);
    EXPECT_GT(car->forwardSpeed(), 20.0f);
    const Vector3 moved = car->transform()->position() - from;
    EXPECT_GT(Vector3::Dot(moved, ahead), 10.0f) << "it drove forward";
    device.EndTouch(0);
    RunFrames(2);
    EXPECT_EQ(Player().throttle, 0.0f);

    // Swapped sides: the old gas place now holds the right button, and the gas pad works where
    // it went.
    auto* settings = engine::FindObjectOfType<MobileControllerType>();
    ASSERT_NE(settings, nullptr);
    settings->SetDriveType();
    device.BeginTouch(1, gas);
    RunFrames(2);
    EXPECT_EQ(Player().throttle, 0.0f);
    EXPECT_EQ(Player().steering, 1.0f);
    // The gas pad's centre is measured afresh at its new place. Finger 1 is still down, so this
    // also shows that two pads can be held together.
    device.BeginTouch(2, CentreOf("Pedals/Gas"));
    RunFrames(2);
    EXPECT_EQ(Player().throttle, 1.0f);
    device.EndTouch(1);
    device.EndTouch(2);
    RunFrames(2);
    EXPECT_EQ(Player().throttle, 0.0f);
    EXPECT_EQ(Player().steering, 0.0f);
}

// The manual-gears toggle brings up the gear pads; with them a car nosed into a wall backs out
// in reverse without RESET CAR.
TEST_F(DrivingPlayerControlsTest, WithManualGearsTheGearPadsAppearAndPutTheCarInReverseAndBack) {
    ASSERT_TRUE(Open(false));
    GameObject::Find("DrivingCanvas/EngineButtons/StartEngine")->GetComponent<ui::Button>()->Click();
    vehicle::CarController* car = PlayerCar();
    ASSERT_NE(car, nullptr);
    // Children are reached through the parent's transform, which also finds inactive ones;
    // GameObject::Find passes over them, and the shift pads start inactive.
    engine::Transform* gears = GameObject::Find("DrivingCanvas/TouchControls/Gears")->transform();
    ASSERT_NE(gears->Find("ShiftUp"), nullptr);
    EXPECT_FALSE(gears->Find("ShiftUp")->gameObject()->activeSelf()) << "automatic gears: no gear pads";

    engine::Transform* panel = GameObject::Find("DrivingCanvas/ControlsSettings")->transform()->Find("Panel");
    panel->gameObject()->SetActive(true);
    panel->Find("ManualGears")->gameObject()->GetComponent<ui::Toggle>()->Click();
    RunFrames(2);
    ASSERT_TRUE(gears->Find("ShiftUp")->gameObject()->activeSelf());
    ASSERT_TRUE(gears->Find("ShiftDown")->gameObject()->activeSelf());
    // The frames after EndTouch let the release be seen, so two taps in a row count as two
    // presses.
    auto tap = [&](const char* pad) {
        device.BeginTouch(0, CentreOf(std::string("Gears/") + pad));
        RunFrames(2);
        device.EndTouch(0);
        RunFrames(2);
    };
    // Two shifts lie between gear index 0, which the display shows as "1", and reverse, shown as
    // "R"; the way back up takes two taps as well.
    tap("ShiftDown");
    tap("ShiftDown");
    EXPECT_EQ(car->currentGear(), vehicle::Gearbox::kReverse);
    EXPECT_EQ(gears->Find("Gear")->gameObject()->GetComponent<ui::Text>()->text, "R");
    const Vector3 from = car->transform()->position();
    device.BeginTouch(1, CentreOf("Pedals/Gas"));
    RunFor(3);
    EXPECT_LT(car->forwardSpeed(), -5.0f);
    // Measured from where the gas went down, along the heading at the time of the check. Backing
    // straight up by 5 gives -5, which passes.
    EXPECT_LT(Vector3::Dot(car->transform()->position() - from, car->transform()->forward()), -3.0f)
        << "it backed away";
    device.EndTouch(1);
    // The brake takes off the backward speed before the shifts up are asked for.
    device.BeginTouch(1, CentreOf("Pedals/Brake"));
    RunFor(3);
    device.EndTouch(1);
    RunFrames(2);
    tap("ShiftUp");
    tap("ShiftUp");
    EXPECT_EQ(car->currentGear(), 0);
    EXPECT_EQ(gears->Find("Gear")->gameObject()->GetComponent<ui::Text>()->text, "1");
}

// A new player tells the pads apart by their faces; a face takes no press, so a press on it is
// one on its pad.
TEST_F(DrivingPlayerControlsTest, EveryPadShowsWhatItDoesAndAPressOnItsFaceReachesThePad) {
    ASSERT_TRUE(Open(false));
    engine::Transform* controls = GameObject::Find("DrivingCanvas/TouchControls")->transform();
    // A null field skips its check; the hand brake has both a picture and a label, so both are
    // checked.
    struct Case {
        const char* pad;
        const char* picture;  // the painted picture's name, or nullptr
        const char* label;    // the label's text, or nullptr
    };
    // The order matters: the steering wheel comes last, and the check after the loop relies on it
    // still being chosen.
    for (int controller : {1, 0}) {  // buttons, then the steering wheel
        engine::FindObjectOfType<MobileControllerType>()->SetController(controller);
        RunFrames(2);
        for (Case c : {Case{"Steering/Left", "Steer left", nullptr}, Case{"Steering/Right", "Steer right", nullptr},
                       Case{"Steering/SteeringWheel", "Steering wheel", nullptr},
                       Case{"Pedals/Brake", nullptr, "BRAKE"}, Case{"Pedals/Gas", nullptr, "GAS"},
                       Case{"Nitro/Pad", nullptr, "NOS"}, Case{"HandBrake/Pad", "Hand brake ring", "P"}}) {
            SCOPED_TRACE(std::string(c.pad) + " with controller " + std::to_string(controller));
            engine::Transform* pad = controls->Find(c.pad);
            ASSERT_NE(pad, nullptr);
            if (c.picture) {
                engine::Transform* face = pad->Find("Picture");
                ASSERT_NE(face, nullptr);
                auto* picture = face->gameObject()->GetComponent<ui::Image>();
                ASSERT_NE(picture->sprite, nullptr);
                EXPECT_EQ(picture->sprite->name, c.picture);
                EXPECT_FALSE(picture->raycastTarget);
            }
            if (c.label) {
                engine::Transform* face = pad->Find("Label");
                ASSERT_NE(face, nullptr);
                auto* label = face->gameObject()->GetComponent<ui::Text>();
                EXPECT_EQ(label->text, c.label);
                EXPECT_FALSE(label->raycastTarget);
            }
            // Faces are checked on inactive pads too, but a press can't be: CentreOf would not
            // find the pad and would record a failure.
            if (!pad->gameObject()->activeInHierarchy()) continue;  // the other controller's steering
            const std::vector<GameObject*> hits = ui::EventSystem::RaycastAll(CentreOf(c.pad));
            ASSERT_FALSE(hits.empty());
            // The pad itself must be the first hit; a face that took presses, or anything lying
            // over the pad, would come before it.
            EXPECT_EQ(hits.front(), pad->gameObject());
        }
    }
    EXPECT_TRUE(controls->Find("Steering/SteeringWheel")->gameObject()->activeInHierarchy());
}

}  // namespace
