#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "scenes/GameScenes.h"
#include "settings/InternetConnectivity.h"
#include "settings/MusicPlayer.h"
#include "settings/RegistrationManager.h"
#include "support/GameTest.h"
#include "ui/UIScreenFader.h"

namespace {

using engine::GameObject;

class MenuFrameSceneTest : public GameTest {
protected:
    ~MenuFrameSceneTest() override {
        InternetConnectivity::singleton = nullptr;
        InternetConnectivity::manager = nullptr;
    }
    void Open(int scene) {
        scenes::GameScenes::Register({.autoplay = false});
        engine::SceneManager::LoadScene(scene);
        RunFrames(2);
    }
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
    ButtonAt("MenuOverlayCanvas/ConsentDialog/AcceptPrivacy")->Click();
    EXPECT_TRUE(dialog->activeSelf());
    ButtonAt("MenuOverlayCanvas/ConsentDialog/AcceptTerms")->Click();
    EXPECT_FALSE(dialog->activeSelf());

    RunFor(3.0);  // the registration screen fades in for a new player
    GameObject* name = GameObject::Find("MenuOverlayCanvas/RegistrationScreen/Screen/Name");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->activeInHierarchy());
    name->GetComponent<ui::InputField>()->SetText("Robin");
    ButtonAt("MenuOverlayCanvas/RegistrationScreen/Screen/Confirm")->Click();
    EXPECT_EQ(RegistrationManager::CurrentUserName(), "Robin");
    EXPECT_EQ(GameObject::Find("GarageCanvas/MainMenu/ProfileName")->GetComponent<ui::Text>()->text, "Robin");

    audio::AudioSource* music = MusicPlayer::Instance()->BackgroundMusicPlayer();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip, nullptr);  // the shipped WAV file was read
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(MenuFrameSceneTest, TheSettingsScreenStoresAndAppliesAChoiceAndASavedMusicOffKeepsTheMusicOff) {
    PrefsStore::SetBool("btnmusictoggle", false);
    Open(scenes::GameScenes::kGarage);
    ButtonAt("MenuOverlayCanvas/SettingsButton")->Click();
    RunFor(3.0);
    GameObject* quality = GameObject::Find("MenuOverlayCanvas/OptionsScreen/Screen/Pages/GRAPHICS/QUALITY");
    ASSERT_NE(quality, nullptr);
    EXPECT_TRUE(quality->activeInHierarchy());
    engine::Transform* sound = GameObject::Find("MenuOverlayCanvas/OptionsScreen/Screen/Pages")->transform()->Find("SOUND");
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->gameObject()->activeSelf());
    quality->GetComponent<ui::Dropdown>()->SetValue(2);
    EXPECT_EQ(PrefsStore::GetInt("Quality"), 2);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_FALSE(MusicPlayer::Instance()->BackgroundMusicPlayer()->isPlaying());
}

TEST_F(MenuFrameSceneTest, TheDrivingSceneShowsTheOfflineNoticeWhileTheNetworkIsGone) {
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
    ui::Button* fps = ButtonAt("DrivingCanvas/PauseMenu/FrameTime");
    ASSERT_NE(fps, nullptr);
    fps->Click();
    RunFrames(1);
    EXPECT_NE(GameObject::Find("FPS"), nullptr);
    EXPECT_EQ(PrefsStore::GetInt("ShowFPS"), 1);
    PrefsStore::SetInt("TotalPassed", 4);
    ButtonAt("DrivingCanvas/PauseMenu/Statistics")->Click();
    RunFrames(1);
    GameObject* panel = GameObject::Find("DrivingCanvas/StatisticsPanel(Clone)");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->Find("MISSIONS WON")->gameObject()->GetComponent<ui::Text>()->text, "4");
}

}  // namespace
