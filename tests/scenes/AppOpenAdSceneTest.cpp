// The app-open ad in the assembled garage: nothing asked of any ad network before the player has
// answered the consent dialog, and an app-open ad on screen as the game comes back from the
// background, through the engine's own pause call, as a phone (or the desktop window) makes it.
#include <gtest/gtest.h>

#include <memory>

#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/AdNetworkConfig.h"
#include "platform/adsdk/ScriptedAdNetwork.h"
#include "platform/adsdk/SimulatedAdNetwork.h"
#include "platform/app/Assets.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/rewardvideo/Advertisement.h"
#include "platform/rewardvideo/ScriptedNetwork.h"
#include "platform/timing/ManualClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "scenes/ads/NetworkAdOverlay.h"
#include "settings/PrivacyPolicy.h"
#include "support/GameTest.h"
#include "support/MouseClick.h"

namespace {

constexpr const char* kAppOpen = "ca-app-pub-5283769140132519/5505000001";
constexpr const char* kAppOpenAlternate = "ca-app-pub-5283769140132519/5505000002";

class AppOpenAdSceneTest : public GameTest {
protected:
    std::shared_ptr<rewardvideo::ScriptedNetwork> video = std::make_shared<rewardvideo::ScriptedNetwork>();

    AppOpenAdSceneTest() { rewardvideo::Advertisement::Install(video); }
    ~AppOpenAdSceneTest() override {
        // The engine goes first, so the scene's objects are torn down while both networks are
        // still installed.
        engine.Shutdown();
        adsdk::AdNetwork::Install(nullptr);
        rewardvideo::Advertisement::Install(nullptr);
    }
    void Open() {
        scenes::GameScenes::Register();
        engine::SceneManager::LoadScene(scenes::GameScenes::kGarage);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunFramesUntilScene("Garage"));
        RunFrames(2);
    }
    // Clicks at the button's centre on the screen, so the press travels through the engine's mouse
    // input instead of calling the button directly.
    void Press(ui::Button* button) {
        ASSERT_NE(button, nullptr);
        test_support::MouseClick(engine, button->GetComponent<ui::RectTransform>()->screenRect().center());
    }
};

TEST_F(AppOpenAdSceneTest, NoAdIsAskedForBeforeThePlayerHasAnsweredTheConsentDialog) {
    auto network = std::make_shared<adsdk::ScriptedAdNetwork>();
    adsdk::AdNetwork::Install(network);
    Open();
    auto* consent = engine::FindObjectOfType<PrivacyPolicy>();
    ASSERT_NE(consent, nullptr);
    ASSERT_TRUE(consent->privacyPolicyDialog->activeInHierarchy());
    RunFor(30);
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(network->Loads().empty()) << "asked for " << network->Loads().front().adUnitId;
    Press(consent->privacyBtn.get());
    RunFor(5);
    EXPECT_TRUE(network->Loads().empty()) << "one of the two answers is not consent";
    Press(consent->termBtn.get());
    RunFrames(3);
    ASSERT_FALSE(consent->privacyPolicyDialog->activeInHierarchy());
    bool appOpenAsked = false;
    // Searches the whole list, since the scene may ask for other ad units as well and in no fixed
    // order.
    for (const auto& load : network->Loads()) appOpenAsked = appOpenAsked || load.adUnitId == kAppOpen;
    EXPECT_TRUE(appOpenAsked);
}

// Over the simulated network as the window runs it (the player closes each ad), every app-open
// unit filling.
class AppOpenResumeTest : public AppOpenAdSceneTest {
protected:
    // Shared with the network, which therefore moves in time only when Play advances it.
    std::shared_ptr<timing::ManualClock> clock = std::make_shared<timing::ManualClock>();
    std::shared_ptr<adsdk::SimulatedAdNetwork> network;

    AppOpenResumeTest() {
        adsdk::AdNetworkConfig config = adsdk::AdNetworkConfig::FromFile(app::Assets::Path("content/ad_network.json"));
        // The ad then stays up until the test presses its close button, so its presence on screen
        // does not depend on a timer.
        config.autoClose = false;
        // Both units always fill, so the result is the same whichever of them the game asks for.
        for (const char* unit : {kAppOpen, kAppOpenAlternate}) config.units[unit].fillRate = 1.0;
        network = std::make_shared<adsdk::SimulatedAdNetwork>(config, clock, 5);
        adsdk::AdNetwork::Install(network);
        // Both answers are saved before the scene loads, since one alone does not count as consent
        // and ads would be held back.
        PrefsStore::SetBool(PrefKeys::PRIVACY_KEY, true);
        PrefsStore::SetBool(PrefKeys::TERMSNCONDITIONS_KEY, true);
        PrefsStore::SetString(PrefKeys::CURRENT_USER_NAME_KEY, "Tester");
    }
    // Game time and the network's time together, a frame at a time.
    void Play(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            // The order lets an ad that falls due in this step reach the game in the same frame:
            // time moves, the network finishes its work, then the frame runs. Play(4) is about 240
            // such steps.
            clock->Advance(1.0 / 60);
            network->WaitUntilIdle();
            RunFrames(1);
        }
    }
    scenes::NetworkAdOverlay* Overlay() const { return engine::FindObjectOfType<scenes::NetworkAdOverlay>(); }
    bool AppOpenUp() const {
        // The overlay may not exist yet, so the pointer is tested first. The title is compared
        // because an active overlay alone does not say which kind of ad it shows.
        scenes::NetworkAdOverlay* overlay = Overlay();
        return overlay && overlay->screen->activeInHierarchy() && overlay->title->text == "APP-OPEN AD";
    }
};

TEST_F(AppOpenResumeTest, ComingBackFromTheBackgroundPutsAnAppOpenAdOnScreenThatSaysWhatItIs) {
    Open();
    Play(4);
    ASSERT_TRUE(AppOpenUp()) << "the run's first app-open ad shows as it arrives";
    Play(6);
    // The first ad has to be closed by hand, or the last check could find it still up and pass
    // without a new one.
    Press(Overlay()->close.get());
    Play(4);  // the next one arrives and waits
    ASSERT_FALSE(AppOpenUp());
    engine.SendApplicationPause(true);
    Play(1);
    EXPECT_FALSE(AppOpenUp()) << "nothing shows as the player leaves";
    // A second ad can only have come from the return, as the checks before it found none on screen
    // either before or during the pause.
    engine.SendApplicationPause(false);
    Play(1);
    EXPECT_TRUE(AppOpenUp());
}

}  // namespace
