/*
 * Checks the table that ties driving actions to keys, first by itself and then through the running
 * input system. The table tests bind, swap, refuse and reset on a local KeyBindings, and turn keys
 * into names and back. The input test hands an edited table to the InputSystem singleton, presses
 * keys on the simulated device, and reads the axes after a frame has run. The table has to be
 * installed before the presses, because the axes read the system's bindings and not the local
 * object.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyBindings.h"

using input::DriveAction;
using input::Input;
using input::KeyBindings;
using input::KeyCode;

namespace {

// A key does one job: binding one that another action has swaps the two; keys the interface
// needs, and the arrows, which always drive, are refused.
TEST(KeyBindingsTest, BindingAKeyAnotherActionHasSwapsThemAndTheInterfacesKeysAreRefused) {
    KeyBindings keys;
    EXPECT_EQ(keys.Key(DriveAction::Throttle), KeyCode::W);
    EXPECT_EQ(keys.Key(DriveAction::StartStop), KeyCode::I);
    ASSERT_TRUE(keys.Bind(DriveAction::Throttle, KeyCode::Z));
    EXPECT_EQ(keys.Key(DriveAction::Throttle), KeyCode::Z);
    // Z already belongs to Throttle, so Brake takes it and Throttle receives S, the key Brake
    // gives up. No action is left without a key.
    ASSERT_TRUE(keys.Bind(DriveAction::Brake, KeyCode::Z));
    EXPECT_EQ(keys.Key(DriveAction::Brake), KeyCode::Z);
    EXPECT_EQ(keys.Key(DriveAction::Throttle), KeyCode::S) << "the brake's old key";
    for (KeyCode refused : {KeyCode::Escape, KeyCode::Return, KeyCode::Tab, KeyCode::Backspace, KeyCode::F11,
                            KeyCode::UpArrow, KeyCode::None})
        EXPECT_FALSE(keys.Bind(DriveAction::Nitro, refused)) << KeyBindings::KeyName(refused);
    // A refused Bind leaves the table untouched, so Nitro still has its default key after seven
    // refusals.
    EXPECT_EQ(keys.Key(DriveAction::Nitro), KeyCode::LeftShift);
    keys.Reset();
    EXPECT_EQ(keys, KeyBindings{});
}

TEST(KeyBindingsTest, EveryKeyKeepsItsNameAndShowsAShortLabel) {
    for (int k = 1; k < input::kKeyCount; ++k) {
        const auto key = static_cast<KeyCode>(k);
        // The round trip also proves that names are unique: if two keys shared one, KeyNamed would
        // return the same key for both and one of them would fail here.
        EXPECT_EQ(KeyBindings::KeyNamed(KeyBindings::KeyName(key)), key) << k;
    }
    EXPECT_EQ(KeyBindings::KeyNamed("Banana"), std::nullopt);
    const std::pair<KeyCode, const char*> labels[] = {{KeyCode::W, "W"},
                                                      {KeyCode::Alpha1, "1"},
                                                      {KeyCode::Space, "SPACE"},
                                                      {KeyCode::LeftShift, "L SHIFT"},
                                                      {KeyCode::UpArrow, "UP"}};
    for (const auto& [key, label] : labels) EXPECT_EQ(KeyBindings::KeyLabel(key), label);
}

class KeyBindingsInputTest : public InputTest {};

// The driving axes follow the bound keys, and the arrows drive whatever the table says.
TEST_F(KeyBindingsInputTest, TheDrivingAxesFollowTheBoundKeysBesideTheArrows) {
    KeyBindings keys;
    keys.Bind(DriveAction::Throttle, KeyCode::Z);
    keys.Bind(DriveAction::SteerLeft, KeyCode::Q);  // Q was shift-down's: it takes A
    input::InputSystem::Get().SetBindings(keys);
    EXPECT_EQ(Input::KeyFor(DriveAction::ShiftDown), KeyCode::A);
    const struct {
        KeyCode key;
        const char* axis;
        float raw;
    } cases[] = {{KeyCode::Z, "Vertical", 1.0f},       {KeyCode::W, "Vertical", 0.0f},
                 {KeyCode::UpArrow, "Vertical", 1.0f}, {KeyCode::Q, "Horizontal", -1.0f},
                 {KeyCode::A, "Horizontal", 0.0f},     {KeyCode::LeftArrow, "Horizontal", -1.0f}};
    for (const auto& c : cases) {
        sim.PressKey(c.key);
        RunFrames(1);
        EXPECT_EQ(Input::GetAxisRaw(c.axis), c.raw) << KeyBindings::KeyName(c.key);
        sim.ReleaseKey(c.key);
        // The frame after the release lets the key go up before the next case. Otherwise Z would
        // still hold Vertical at 1 when W is expected to read 0.
        RunFrames(1);
    }
}

}  // namespace
