/*
 * Plays the screens that lie over the garage and the driving scene: consent, registration, the
 * day's welcome, settings, the offline notice and the pause menu. Tests write the player's saved
 * state first, open a scene, then act through button paths or simulated mouse and keys and let
 * time run past the fades. They check what is on screen as well as what was stored. The saved
 * state decides which screens come up, so a test that needs the bare menu has to save consent,
 * registration and the daily stamps before opening the scene.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/PrefKeys.h"
#include "core/PrefKeysManager.h"
#include "core/PrefsStore.h"
#include "garage/DailyRewards.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/CalendarClock.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SimulatedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "settings/InternetConnectivity.h"
#include "settings/MusicPlayer.h"
#include "settings/RegistrationManager.h"
#include "support/GameTest.h"
#include "support/MouseClick.h"
#include "support/ReturningPlayer.h"
#include "ui/UIScreenFader.h"

namespace {

using engine::GameObject;

class MenuFrameSceneTest : public GameTest {
protected:
    // These pointers are static and would otherwise still point at this test's objects when the
    // next test starts. This body runs before the base class's destructor.
    ~MenuFrameSceneTest() override {
        InternetConnectivity::singleton = nullptr;
        InternetConnectivity::manager = nullptr;
    }
    // Runs a fixed two frames and does not check which scene arrived. Saved settings that the
    // scene should start with must be written before this call.
    void Open(int scene) {
        scenes::GameScenes::Register();
        engine::SceneManager::LoadScene(scene);
        RunFrames(2);
    }
    // GameObject::Find passes over inactive objects, so null can mean a hidden screen as well as a
    // wrong path. Open the screen first, then ask for its buttons.
    static ui::Button* ButtonAt(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go ? go->GetComponent<ui::Button>() : nullptr;
    }
};

TEST_F(MenuFrameSceneTest, ANewPlayerMeetsConsentThenRegistrationAndTheMenuMusicPlays) {
    engine::Application::OverrideInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Open(scenes::GameScenes::kGarage);
    GameObject* dialog = GameObject::Find("MenuOverlayCanvas/ConsentDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->activeSelf());
    // The dialog needs both consents: after the first press it must still be there, and the second
    // one closes it.
    ButtonAt("MenuOverlayCanvas/ConsentDialog/Panel/AcceptPrivacy")->Click();
    EXPECT_TRUE(dialog->activeSelf());
    ButtonAt("MenuOverlayCanvas/ConsentDialog/Panel/AcceptTerms")->Click();
    EXPECT_FALSE(dialog->activeSelf());

    RunFor(3.0);  // the registration screen fades in for a new player
    // Looked up only after the fade, because the path cannot be found while the screen is
    // inactive.
    GameObject* name = GameObject::Find("MenuOverlayCanvas/RegistrationScreen/Backdrop/Screen/Name");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->activeInHierarchy());
    name->GetComponent<ui::InputField>()->SetText("Robin");
    ButtonAt("MenuOverlayCanvas/RegistrationScreen/Backdrop/Screen/Confirm")->Click();
    EXPECT_EQ(RegistrationManager::CurrentUserName(), "Robin");
    // No frame runs after Confirm, so the press itself must both store the name and update the
    // label in the main menu.
    EXPECT_EQ(GameObject::Find("GarageCanvas/MainMenu/ProfileName")->GetComponent<ui::Text>()->text, "Robin");

    audio::AudioSource* music = MusicPlayer::Instance()->BackgroundMusicPlayer();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip, nullptr);  // the shipped WAV file was read
    // This player has no saved music choice, so music is on by default; a saved "off" is covered
    // by the settings test below.
    EXPECT_TRUE(music->isPlaying());
}

// A new player's screens come one after another and none fades into another: the consent
// dialog, the registration screen fading in and out, and only then the day's welcome, which
// opened with the garage and showed through the registration screen as it faded.
TEST_F(MenuFrameSceneTest, TheWelcomeWaitsUntilTheNewPlayersScreensHaveGone) {
    Open(scenes::GameScenes::kGarage);
    auto* rewards = engine::FindObjectOfType<TavriPlugins::DailyRewards>();
    ASSERT_NE(rewards, nullptr);
    // The handles are taken now and kept, because a search by path would no longer find these
    // objects once they are hidden.
    const engine::Ref<GameObject> welcome = rewards->StartingReward;
    const engine::Ref<GameObject> consent = GameObject::Find("MenuOverlayCanvas/ConsentDialog");
    auto* registration = GameObject::Find("MenuOverlayCanvas/RegistrationScreen")->GetComponent<UIScreenFader>();
    ASSERT_TRUE(welcome && consent && registration);
    int together = 0;
    // Time in this test passes only through this function once the player starts to act, and click
    // and waitFor use it too. A direct RunFrames or RunFor would let an overlap go by uncounted.
    auto frame = [&] {
        RunFrames(1);
        // A new player's screens last from the dialog to the end of the registration's fade.
        const bool screenUp =
            consent->activeInHierarchy() || !RegistrationManager::IsUserRegistered() || registration->alpha > 0.0f;
        // The three conditions cover the gaps between screens. After the last consent the dialog
        // is gone while alpha may still be 0, but the player is not registered yet; after Confirm
        // the player is registered, but alpha is still falling. Only when all three are over may
        // the welcome show.
        if (screenUp && welcome->activeInHierarchy()) ++together;
    };
    input::SimulatedInput& mouse = input::InputSystem::Get().simulated();
    auto click = [&](const std::string& path) {
        GameObject* target = GameObject::Find(path);
        ASSERT_NE(target, nullptr) << path;
        mouse.MovePointer(target->GetComponent<ui::RectTransform>()->screenRect().center());
        mouse.PressMouseButton(0);
        frame();
        mouse.ReleaseMouseButton(0);
        frame();
    };
    auto waitFor = [&](const std::function<bool()>& done) {
        // Gives up after 300 frames. The condition is read once more after the loop, so success on
        // the very last frame still counts.
        for (int i = 0; i < 300 && !done(); ++i) frame();
        return done();
    };
    click("MenuOverlayCanvas/ConsentDialog/Panel/AcceptPrivacy");
    click("MenuOverlayCanvas/ConsentDialog/Panel/AcceptTerms");
    const std::string screen = "MenuOverlayCanvas/RegistrationScreen/Backdrop/Screen/";
    // This fader's alpha goes up to 100, not 1. The name is typed only once the screen is fully
    // in.
    ASSERT_TRUE(waitFor([&] { return registration->alpha >= 100.0f; }));
    GameObject::Find(screen + "Name")->GetComponent<ui::InputField>()->SetText("Robin");
    click(screen + "Confirm");
    ASSERT_EQ(RegistrationManager::CurrentUserName(), "Robin");
    // Without this wait the zero below would prove little, since a welcome that never opened would
    // not overlap either.
    ASSERT_TRUE(waitFor([&] { return welcome->activeInHierarchy(); })) << "the welcome shows once the screens are gone";
    EXPECT_EQ(together, 0) << "frames with the welcome showing under a screen the player was answering";
    EXPECT_FALSE(GameObject::Find("MenuOverlayCanvas/RegistrationScreen/Backdrop"));
}

TEST_F(MenuFrameSceneTest, ARegisteredPlayerLeavesTheProfileUnchangedByCloseOrEscapeANewPlayerCannot) {
    input::SimulatedInput& keys = input::InputSystem::Get().simulated();
    // The key is down for one frame and then released, so each call is a single press. The wait
    // belongs to the helper, and checks after it see the final state.
    auto escape = [&] {
        keys.PressKey(input::KeyCode::Escape);
        RunFrames(1);
        keys.ReleaseKey(input::KeyCode::Escape);
        RunFor(3.0);  // long enough for a fade
    };
    // Consent is given but nobody is registered, so registration is the first screen this player
    // meets.
    PrefsStore::SetBool(PrefKeys::PRIVACY_KEY, true);
    PrefsStore::SetBool(PrefKeys::TERMSNCONDITIONS_KEY, true);
    Open(scenes::GameScenes::kGarage);
    RunFor(3.0);
    GameObject* name = GameObject::Find("MenuOverlayCanvas/RegistrationScreen/Backdrop/Screen/Name");
    ASSERT_NE(name, nullptr);
    // Reached through the parent because Close is inactive for a new player and a search by full
    // path would miss it. The pointer stays in use for the later visits.
    engine::Transform* closeAt = name->transform()->parent()->Find("Close");
    ASSERT_NE(closeAt, nullptr);
    GameObject* close = closeAt->gameObject();
    ASSERT_TRUE(name->activeInHierarchy()) << "a new player is asked for a name";
    EXPECT_FALSE(close->activeSelf()) << "and cannot leave without one";
    escape();
    EXPECT_TRUE(name->activeInHierarchy());

    name->GetComponent<ui::InputField>()->SetText("Robin");
    ButtonAt("MenuOverlayCanvas/RegistrationScreen/Backdrop/Screen/Confirm")->Click();
    RunFor(3.0);
    EXPECT_FALSE(name->activeInHierarchy());

    // Each way of leaving includes its own wait for the fade, so the checks after leave() are the
    // same for both.
    struct Way {
        const char* what;
        std::function<void()> leave;
    };
    const Way ways[] = {{"CLOSE",
                         [&] {
                             close->GetComponent<ui::Button>()->Click();
                             RunFor(3.0);
                         }},
                        {"Escape", escape}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        ButtonAt("GarageCanvas/MainMenu/ProfileButton")->Click();
        RunFor(3.0);
        ASSERT_TRUE(name->activeInHierarchy());
        EXPECT_TRUE(close->activeInHierarchy());
        // Both the name and the avatar are changed but not confirmed. The player registered
        // without picking an avatar, which stored 0, so "Robin" and 0 must still be there after
        // leaving, and also at the start of the second round.
        name->GetComponent<ui::InputField>()->SetText("Someone Else");
        ButtonAt("MenuOverlayCanvas/RegistrationScreen/Backdrop/Screen/Avatars/Avatar3")->Click();
        way.leave();
        EXPECT_FALSE(name->activeInHierarchy());
        EXPECT_EQ(RegistrationManager::CurrentUserName(), "Robin");
        EXPECT_EQ(RegistrationManager::CurrentAvatar(), 0);
        EXPECT_EQ(GameObject::Find("GarageCanvas/MainMenu/ProfileName")->GetComponent<ui::Text>()->text, "Robin");
    }
}

TEST_F(MenuFrameSceneTest, WhileAFrameScreenIsUpAPressWhereTheMenuHasAButtonDoesNotReachIt) {
    PrefsStore::SetBool(PrefKeys::PRIVACY_KEY, true);
    PrefsStore::SetBool(PrefKeys::TERMSNCONDITIONS_KEY, true);
    // Saved before the garage opens, so that the registration screen does not come up by itself
    // and cover the menu.
    RegistrationManager::RegisterUser("Robin", 0);
    // Not the first day, so no welcome panel over the menu.
    const std::string today = engine::CalendarClock::Format(engine::CalendarClock::Now());
    PrefsStore::SetString(TavriPlugins::PrefKeysManager::TIME_STAMP_KEY, today);
    PrefsStore::SetString(TavriPlugins::PrefKeysManager::TIME_STAMP_DAILY_KEY, today);
    Open(scenes::GameScenes::kGarage);
    ButtonAt("MenuOverlayCanvas/SettingsButton")->Click();
    RunFor(3.0);
    int profileOpened = 0;
    ui::Button* profile = ButtonAt("GarageCanvas/MainMenu/ProfileButton");
    ASSERT_NE(profile, nullptr);
    // The counter is added beside the button's own listeners and tells directly whether a press
    // arrived.
    profile->onClick.AddListener([&profileOpened] { ++profileOpened; });
    // The point is taken once and used for both presses, so the only difference between them is
    // whether the settings screen is up.
    const engine::Vector2 at = profile->GetComponent<ui::RectTransform>()->screenRect().center();
    auto click = [&] { test_support::MouseClick(engine, at); };
    click();
    EXPECT_EQ(profileOpened, 0) << "the settings screen's backdrop takes the press";
    ButtonAt("MenuOverlayCanvas/OptionsScreen/Backdrop/Screen/Close")->Click();
    RunFor(3.0);
    click();
    EXPECT_EQ(profileOpened, 1) << "with the screen gone the same press opens the profile";
}

TEST_F(MenuFrameSceneTest, TheSettingsScreenStoresAndAppliesAChoiceAndASavedMusicOffKeepsTheMusicOff) {
    // Stands for a choice from an earlier run, so it has to be stored before the scene opens.
    PrefsStore::SetBool("btnmusictoggle", false);
    // A returning player: no consent dialog or first-day welcome, which SETTINGS would wait for.
    test_support::ReturningPlayer();
    Open(scenes::GameScenes::kGarage);
    ButtonAt("MenuOverlayCanvas/SettingsButton")->Click();
    RunFor(3.0);
    GameObject* quality = GameObject::Find("MenuOverlayCanvas/OptionsScreen/Backdrop/Screen/Pages/GRAPHICS/QUALITY");
    ASSERT_NE(quality, nullptr);
    EXPECT_TRUE(quality->activeInHierarchy());
    // The SOUND page is inactive while GRAPHICS is showing. It is found through the transform of
    // its active parent, as a path search would return null.
    engine::Transform* sound =
        GameObject::Find("MenuOverlayCanvas/OptionsScreen/Backdrop/Screen/Pages")->transform()->Find("SOUND");
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->gameObject()->activeSelf());
    quality->GetComponent<ui::Dropdown>()->SetValue(2);
    // No frame runs after SetValue, so the choice is stored and applied at once, without a confirm
    // button.
    EXPECT_EQ(PrefsStore::GetInt("Quality"), 2);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_FALSE(MusicPlayer::Instance()->BackgroundMusicPlayer()->isPlaying());
}

TEST_F(MenuFrameSceneTest, TheDrivingSceneShowsTheOfflineNoticeWhileTheNetworkIsGone) {
    // Set before the scene opens, so the player is offline from the first frame. The later wait of
    // 2.5 seconds gives the notice time to see that the network is back.
    engine::Application::OverrideInternetReachability(engine::NetworkReachability::NotReachable);
    Open(scenes::GameScenes::kDriving);
    RunFor(0.5);
    ASSERT_TRUE(InternetConnectivity::singleton);
    EXPECT_TRUE(InternetConnectivity::singleton->InternetConnectivityCanvas->enabled());
    engine::Application::OverrideInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    RunFor(2.5);
    EXPECT_FALSE(InternetConnectivity::singleton->InternetConnectivityCanvas->enabled());
    GameObject* ambience = GameObject::Find("Ambience");
    ASSERT_NE(ambience, nullptr);
    // Unlike the garage music, which plays when nothing is saved, the ambience stays silent until
    // it has been switched on.
    EXPECT_FALSE(ambience->GetComponent<audio::AudioSource>()->isPlaying());  // no saved "on"
}

}  // namespace

namespace {

TEST_F(MenuFrameSceneTest, ThePauseMenuSwitchesTheFrameTimeAndOpensTheStatistics) {
    Open(scenes::GameScenes::kDriving);
    RunFrames(2);
    engine::Ref<GameObject> readOut = GameObject::Find("FPS");
    EXPECT_FALSE(readOut) << "hidden until the player asks";
    ButtonAt("DrivingCanvas/PauseMenuButton")->Click();
    // Can be found only after the pause button has opened the menu, since its entries are inactive
    // until then.
    ui::Button* fps = ButtonAt("DrivingCanvas/PauseMenu/FrameTime");
    ASSERT_NE(fps, nullptr);
    fps->Click();
    RunFrames(1);
    EXPECT_NE(GameObject::Find("FPS"), nullptr);
    EXPECT_EQ(PrefsStore::GetInt("ShowFPS"), 1);
    // Written while the scene is already running, so the panel must read the value when it opens
    // and not when the scene loads.
    PrefsStore::SetInt("TotalPassed", 4);
    ButtonAt("DrivingCanvas/PauseMenu/Statistics")->Click();
    RunFrames(1);
    // The panel is created from a prefab by the press, hence the "(Clone)" at the end of its name.
    GameObject* panel = GameObject::Find("DrivingCanvas/StatisticsPanel(Clone)");
    ASSERT_NE(panel, nullptr);
    // The value's object is named after its row's label, so the label is the key for finding the
    // number.
    EXPECT_EQ(panel->transform()->Find("MISSIONS WON")->gameObject()->GetComponent<ui::Text>()->text, "4");
}

}  // namespace
