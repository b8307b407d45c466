/*
 * Saves a set of driving keys, reads it back, and then plants bad values to see the defaults
 * return. Keys are stored by name, one preference for each action, under "KeyBinding" followed by
 * the action's name.
 */
#include "settings/KeyBindingSettings.h"

#include <gtest/gtest.h>

#include "core/PrefsStore.h"
#include "platform/engine/Debug.h"
#include "platform/input/Input.h"
#include "support/GameTest.h"

using input::DriveAction;
using input::KeyCode;

namespace {

class KeyBindingSettingsTest : public GameTest {};

// What the player chose comes back in the next run; what is not a key that can drive is logged
// and its action keeps its default.
TEST_F(KeyBindingSettingsTest, SavedKeysComeBackAndUnreadableOnesFallBackToTheDefault) {
    input::KeyBindings chosen;
    chosen.Bind(DriveAction::Throttle, KeyCode::Z);
    chosen.Bind(DriveAction::Nitro, KeyCode::RightControl);
    KeyBindingSettings::Save(chosen);
    EXPECT_EQ(PrefsStore::GetString("KeyBindingThrottle"), "Z");
    EXPECT_EQ(PrefsStore::GetString("KeyBindingNitro"), "RightControl");
    // Comparing the whole set also covers the actions that were not rebound, which must come back
    // with their defaults.
    EXPECT_EQ(KeyBindingSettings::Load(), chosen);
    EXPECT_EQ(input::Input::KeyFor(DriveAction::Throttle), KeyCode::Z) << "saving applies them";

    engine::LogCapture log;
    // The two bad values differ in kind: "Banana" names no key at all, while "Escape" is a real
    // key that is not accepted for driving. They are written straight to the preferences.
    PrefsStore::SetString("KeyBindingBrake", "Banana");
    PrefsStore::SetString("KeyBindingHandBrake", "Escape");
    const input::KeyBindings loaded = KeyBindingSettings::Load();
    EXPECT_EQ(loaded.Key(DriveAction::Brake), KeyCode::S);
    EXPECT_EQ(loaded.Key(DriveAction::HandBrake), KeyCode::Space);
    // A bad entry costs its own action alone: Throttle still has its saved Z.
    EXPECT_EQ(loaded.Key(DriveAction::Throttle), KeyCode::Z);
    EXPECT_TRUE(log.Contains("Saved key for Brake (\"Banana\") is not a key that can drive; S is used"));
    EXPECT_TRUE(log.Contains("Saved key for HandBrake (\"Escape\")"));
}

}  // namespace
