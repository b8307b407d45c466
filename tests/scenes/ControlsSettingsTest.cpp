/*
 * Plays the settings screen from the garage menu with simulated mouse clicks and key presses. A
 * change is followed from the label on the screen to the saved preference and, for the throttle
 * key and vertical sync, on to its effect in the running game. OpenSettings has to come first, as
 * the paths under kScreen are found only while the screen is up. Saved keys a test wants to start
 * from are written before that call.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "driving/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/VirtualClock.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/DriveInput.h"
#include "scenes/GameScenes.h"
#include "support/AdsThatFillNothing.h"
#include "support/GameTest.h"
#include "support/MouseClick.h"
#include "support/ReturningPlayer.h"

using engine::GameObject;
using input::KeyCode;

namespace {

const std::string kScreen = "MenuOverlayCanvas/OptionsScreen/Backdrop/Screen";

// SETTINGS played as a player does: clicks on its tabs and buttons, keys on the keyboard.
class ControlsSettingsTest : public GameTest {
protected:
    test_support::AdsThatFillNothing noAds;
    input::SimulatedInput& keys = input::InputSystem::Get().simulated();

    void OpenSettings() {
        test_support::ReturningPlayer();
        scenes::GameScenes::Register();
        engine::SceneManager::LoadScene(scenes::GameScenes::kGarage);
        RunFrames(2);
        Click("MenuOverlayCanvas/SettingsButton");
        RunFor(2.0);  // it fades in
    }
    // A missing element fails the test, but the ASSERT returns only from this helper and the
    // test's next line still runs.
    void Click(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path;
        test_support::MouseClick(engine, go->GetComponent<ui::RectTransform>()->screenRect().center());
    }
    // The key is held for one whole frame so that the press is seen, and the frames after its
    // release let the screen change before it is read.
    void Type(KeyCode key) {
        keys.PressKey(key);
        RunFrames(1);
        keys.ReleaseKey(key);
        RunFrames(2);
    }
    // A label that cannot be found gives a text that no binding shows, so the comparison fails
    // readably without a null being dereferenced.
    static std::string Shown(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go ? go->GetComponent<ui::Text>()->text : "(not shown)";
    }
    static bool SettingsShown() { return GameObject::Find(kScreen) != nullptr; }
};

TEST_F(ControlsSettingsTest, AKeyChosenOnTheControlsPageDrivesAndEscapeLeavesAKeyAsItWas) {
    OpenSettings();
    Click(kScreen + "/CONTROLSTab");
    const std::string page = kScreen + "/Pages/CONTROLS/";
    ASSERT_EQ(Shown(page + "THROTTLE/Text"), "W");
    Click(page + "THROTTLE");
    EXPECT_EQ(Shown(page + "THROTTLE/Text"), "PRESS A KEY");
    Type(KeyCode::Z);
    EXPECT_EQ(Shown(page + "THROTTLE/Text"), "Z");
    EXPECT_EQ(PrefsStore::GetString("KeyBindingThrottle"), "Z");

    // Space would press the selected control; while a key is awaited it binds instead.
    Click(page + "NITRO");
    // Space was the hand brake's key and left shift the nitro's. Binding Space to the nitro swaps
    // the two, so neither action is left without a key and no key serves both.
    Type(KeyCode::Space);
    EXPECT_EQ(Shown(page + "NITRO/Text"), "SPACE");
    EXPECT_EQ(Shown(page + "HAND BRAKE/Text"), "L SHIFT") << "the hand brake took the nitro's old key";

    Click(page + "BRAKE");
    // The first Escape is used up by the waiting button, which keeps its S; only with no button
    // waiting does Escape reach the screen itself.
    Type(KeyCode::Escape);
    EXPECT_EQ(Shown(page + "BRAKE/Text"), "S");
    EXPECT_TRUE(SettingsShown()) << "Escape ended the wait, not the settings";
    Type(KeyCode::Escape);
    RunFor(2.0);
    EXPECT_FALSE(SettingsShown()) << "the next Escape closes them";

    // The next drive: Z gives throttle, W no longer does.
    PrefsStore::SetInt(PrefKeys::CURRENT_MODE_KEY, GameManager::kFreeDriveMode);
    engine.virtualClock()->SetFrameStep(0.02);
    engine::SceneManager::LoadSceneAsync(scenes::GameScenes::kDriving);
    ASSERT_TRUE(RunFramesUntilScene("Driving"));
    RunFrames(3);
    // The old key is tried alone and let go before Z is pressed, so that any throttle can be put
    // down to one key.
    keys.PressKey(KeyCode::W);
    RunFrames(2);
    EXPECT_EQ(vehicle::DriveInput::Player().throttle, 0.0f);
    keys.ReleaseKey(KeyCode::W);
    keys.PressKey(KeyCode::Z);
    RunFor(0.5);
    EXPECT_EQ(vehicle::DriveInput::Player().throttle, 1.0f);
    keys.ReleaseKey(KeyCode::Z);
}

TEST_F(ControlsSettingsTest, DefaultsPutEveryKeyBack) {
    // Written before the screen opens, so the page has a changed key to show and Defaults has
    // something to undo.
    PrefsStore::SetString("KeyBindingThrottle", "Z");
    OpenSettings();
    Click(kScreen + "/CONTROLSTab");
    ASSERT_EQ(Shown(kScreen + "/Pages/CONTROLS/THROTTLE/Text"), "Z") << "the saved key, shown";
    Click(kScreen + "/Pages/CONTROLS/Defaults");
    EXPECT_EQ(Shown(kScreen + "/Pages/CONTROLS/THROTTLE/Text"), "W");
    EXPECT_EQ(PrefsStore::GetString("KeyBindingThrottle"), "W");
}

// The graphics tab's vertical-sync switch: the window follows QualitySettings at once.
TEST_F(ControlsSettingsTest, TheVerticalSyncSwitchTurnsItOnAndOffAtOnce) {
    OpenSettings();
    const std::string vsync = kScreen + "/Pages/GRAPHICS/VERTICAL SYNC";
    ASSERT_EQ(Shown(vsync + "/Text"), "OFF");
    Click(vsync);
    EXPECT_EQ(Shown(vsync + "/Text"), "ON");
    // The saved value and the engine's count are on different scales: on is stored as 3 but sets a
    // count of 1, while off is 0 in both.
    EXPECT_EQ(PrefsStore::GetInt("vSync"), 3);
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 1);
    Click(vsync);
    EXPECT_EQ(PrefsStore::GetInt("vSync"), 0);
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
}

}  // namespace
