/*
 * Plays the assembled driving scene and the garage menus with a virtual pad, and checks what
 * reaches the car, the pause and the menu selection. The fixture installs one SDL input device in
 * the input system and keeps a pointer to it. Frames feeds the pad into that device before each
 * engine frame, so a button or axis changed by a test counts only after Frames or Tap has run.
 * Open comes first in a test, because the car and the menus belong to the scene it loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/SdlInputDevice.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GamePause.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/VirtualClock.h"
#include "platform/input/InputSystem.h"
#include "platform/input/MergedInput.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DriveInput.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "scenes/GameScenes.h"
#include "support/GameTest.h"
#include "support/ReturningPlayer.h"
#include "support/VirtualPad.h"

using engine::GameObject;

namespace {

// The assembled scenes played with a game pad: SDL's virtual pad, through SDL's event queue and
// the window's input device, as a pad plugged into the desktop would.
class GamepadPlayTest : public GameTest {
protected:
    std::shared_ptr<desktop::SdlInputDevice> device = std::make_shared<desktop::SdlInputDevice>();
    test_support::VirtualPad pad;

    GamepadPlayTest() {
        // A fixed step turns frame counts into game time: the 100 frames of full throttle below
        // advance the clock by 100 x 0.02 = 2.
        engine.virtualClock()->SetFrameStep(0.02);
        // The merged input and the fixture hold the same device, so what Frames pumps into it is
        // what the game reads.
        input::InputSystem::Get().SetDevice(
            std::make_unique<input::MergedInput>(std::vector<std::shared_ptr<input::InputDevice>>{device}));
    }
    // This runs before the members and the base class are destroyed, so the input system drops the
    // device while pad and engine still exist.
    ~GamepadPlayTest() override { input::InputSystem::Get().SetDevice(nullptr); }

    // A fatal assertion here keeps the test body from running, so no test goes on without a
    // working pad.
    void SetUp() override {
        ASSERT_TRUE(pad.started()) << pad.error();
        pad.PlugIn();
        ASSERT_TRUE(pad.pluggedIn()) << pad.error();
    }
    // Answers whether the named scene came up, so callers assert on it. The name has to be that of
    // the scene with this index, or the wait misses it.
    bool Open(int scene, const std::string& name) {
        scenes::GameScenes::Register();
        engine::SceneManager::LoadSceneAsync(scene);
        const bool arrived = RunFramesUntilScene(name);
        Frames(3);
        return arrived;
    }
    // Frames with the pad read before each, as the window's loop does.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            pad.Pump(*device);
            RunFrames(1);
        }
    }
    // The press and the release each get two frames of their own. Fed in before the same frame,
    // they might never be seen as held.
    void Tap(SDL_GameControllerButton button) {
        pad.Press(button);
        Frames(2);
        pad.Release(button);
        Frames(2);
    }
    static vehicle::CarController* PlayerCar() {
        vehicle::VehicleSceneManager* m = vehicle::VehicleSceneManager::Instance();
        return m ? m->activePlayerVehicle() : nullptr;
    }
    static vehicle::DriveInput& Player() { return vehicle::DriveInput::Player(); }
    // Null without an event system as well as with nothing selected, and read afresh after each
    // Tap because the selection moves.
    static GameObject* Selected() {
        ui::EventSystem* events = ui::EventSystem::current();
        return events ? events->currentSelectedGameObject() : nullptr;
    }
};

TEST_F(GamepadPlayTest, ThePadStartsTheEngineDrivesSteersAndLetsGoWhenPulledOut) {
    ASSERT_TRUE(Open(scenes::GameScenes::kDriving, "Driving"));
    vehicle::CarController* car = PlayerCar();
    ASSERT_NE(car, nullptr);
    ASSERT_FALSE(car->engineRunning);
    Tap(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_TRUE(car->engineRunning) << "Y presses START";

    // 32767 is the top of SDL's signed 16-bit axis range, so the throttle is expected to be
    // exactly 1.
    pad.Move(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Frames(100);
    EXPECT_EQ(Player().throttle, 1.0f);
    EXPECT_GT(car->forwardSpeed(), 10.0f);
    pad.Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    pad.Press(SDL_CONTROLLER_BUTTON_A);
    Frames(2);
    EXPECT_EQ(Player().steering, -1.0f) << "the d-pad steers";
    EXPECT_EQ(Player().handBrake, 1.0f) << "A is the hand brake";
    // The d-pad is let go before the stick moves the other way, so the steering of 1 can come from
    // the stick alone.
    pad.Release(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    pad.Release(SDL_CONTROLLER_BUTTON_A);
    pad.Move(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Frames(2);
    EXPECT_EQ(Player().steering, 1.0f) << "so does the stick";

    // Trigger and stick are still at full travel here, so the zeros below come from the unplugging
    // and not from a release.
    pad.Unplug();
    Frames(2);
    EXPECT_EQ(Player().throttle, 0.0f) << "a pad pulled out lets go";
    EXPECT_EQ(Player().steering, 0.0f);

    pad.PlugIn();
    pad.Move(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    Frames(3);
    EXPECT_EQ(Player().brake, 1.0f) << "plugged in again, it drives again";
    Tap(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_FALSE(car->engineRunning) << "Y presses STOP";

    Tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(engine::GamePause::IsHeldBy(engine::GamePause::Source::Menu)) << "Start opens the pause menu";
    Tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(engine::GamePause::IsPaused()) << "and folds it again";
}

// In the menus the d-pad moves the selection, A presses and B goes back.
TEST_F(GamepadPlayTest, ThePadWalksTheMenusPressesAndGoesBack) {
    test_support::ReturningPlayer();
    ASSERT_TRUE(Open(scenes::GameScenes::kGarage, "Garage"));
    GameObject* menu = GameObject::Find("GarageCanvas/MainMenu");
    ASSERT_NE(menu, nullptr);
    // This press only has to select something. The second one ends on PlayButton, and the press to
    // the left then goes to GarageButton, the one A is meant for.
    Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ASSERT_NE(Selected(), nullptr) << "the first press shows where the pad is";
    Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->name(), "PlayButton");
    Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    ASSERT_NE(Selected(), nullptr);
    ASSERT_EQ(Selected()->name(), "GarageButton");
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(menu->activeSelf()) << "A pressed GARAGE";
    EXPECT_TRUE(GameObject::Find("GarageCanvas/Garage") != nullptr);
    Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(menu->activeSelf()) << "B pressed BACK";
}

}  // namespace
