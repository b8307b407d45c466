#include <gtest/gtest.h>

#include <memory>

#include "platform/desktop/SdlInputDevice.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/MergedInput.h"
#include "support/EngineTest.h"
#include "support/VirtualPad.h"

using desktop::SdlInputDevice;
using input::Input;
using input::KeyCode;
using input::PadAxis;
using input::PadButton;

namespace {

SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    return e;
}

// Keys are places on the keyboard, named after the US layout's.
TEST(SdlInputDeviceTest, KeysAreReadByTheirPlaceOnTheKeyboard) {
    const struct {
        SDL_Scancode scancode;
        KeyCode key;
    } cases[] = {
        {SDL_SCANCODE_W, KeyCode::W},
        {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},
        {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
        {SDL_SCANCODE_KP_ENTER, KeyCode::Return},
        {SDL_SCANCODE_F11, KeyCode::F11},
        {SDL_SCANCODE_F5, KeyCode::None},
    };
    for (const auto& c : cases) EXPECT_EQ(SdlInputDevice::KeyOf(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
}

// On an AZERTY keyboard the key where a US keyboard has W is labelled Z: it still throttles (it
// is the W place), while what it types is the layout's "z".
class SdlKeyboardTest : public EngineTest {
protected:
    std::shared_ptr<SdlInputDevice> device = std::make_shared<SdlInputDevice>();
    SdlKeyboardTest() {
        input::InputSystem::Get().SetDevice(
            std::make_unique<input::MergedInput>(std::vector<std::shared_ptr<input::InputDevice>>{device}));
    }
    ~SdlKeyboardTest() override { input::InputSystem::Get().SetDevice(nullptr); }
};

TEST_F(SdlKeyboardTest, TheWPlaceThrottlesOnAnyLayoutWhileTypingFollowsTheLayout) {
    device->Add(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_z), 1280, 720, 1.0f);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::snprintf(typed.text.text, sizeof typed.text.text, "z");
    device->Add(typed, 1280, 720, 1.0f);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::Z));
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    EXPECT_EQ(Input::inputString(), "z");
    device->Add(KeyEvent(SDL_KEYUP, SDL_SCANCODE_W, SDLK_z), 1280, 720, 1.0f);
    RunFrames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

// A pad plugged in drives the pad's axes and buttons: the stick past its dead zone, the triggers,
// the buttons by their places; pulled out, everything it held lets go; plugged in again, it works.
TEST_F(SdlKeyboardTest, AVirtualPadPluggedInReportsItsControlsAndLetsGoWhenPulledOut) {
    test_support::VirtualPad pad;
    ASSERT_TRUE(pad.started()) << pad.error();
    pad.PlugIn();
    ASSERT_TRUE(pad.pluggedIn()) << pad.error();
    pad.Pump(*device);
    EXPECT_EQ(device->gamepads(), 1u);

    pad.Move(SDL_CONTROLLER_AXIS_LEFTX, 3000);  // resting a little off centre
    pad.Move(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    pad.Press(SDL_CONTROLLER_BUTTON_A);
    pad.Pump(*device);
    RunFrames(1);
    EXPECT_EQ(Input::GetPadAxis(PadAxis::Steering), 0.0f) << "inside the dead zone";
    EXPECT_FLOAT_EQ(Input::GetPadAxis(PadAxis::Throttle), 1.0f);
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::A));
    EXPECT_EQ(Input::GetPadAxis(PadAxis::Brake), 0.0f) << "an untouched trigger";

    pad.Move(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    pad.Move(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);  // half way: a virtual trigger travels the whole axis
    pad.Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pad.Pump(*device);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Input::GetPadAxis(PadAxis::Steering), -1.0f);
    EXPECT_NEAR(Input::GetPadAxis(PadAxis::Brake), 0.5f, 0.01f);
    EXPECT_TRUE(Input::GetPadButton(PadButton::A));
    EXPECT_FALSE(Input::GetPadButtonDown(PadButton::A));
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::DPadDown));

    pad.Unplug();
    pad.Pump(*device);
    RunFrames(1);
    EXPECT_EQ(device->gamepads(), 0u);
    EXPECT_EQ(Input::GetPadAxis(PadAxis::Throttle), 0.0f);
    EXPECT_EQ(Input::GetPadAxis(PadAxis::Steering), 0.0f);
    EXPECT_FALSE(Input::GetPadButton(PadButton::A));
    EXPECT_FALSE(Input::GetPadButton(PadButton::DPadDown));

    pad.PlugIn();
    pad.Pump(*device);
    pad.Press(SDL_CONTROLLER_BUTTON_Y);
    pad.Pump(*device);
    RunFrames(1);
    EXPECT_EQ(device->gamepads(), 1u);
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::Y));
}

}  // namespace
