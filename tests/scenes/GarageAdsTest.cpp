/*
 * Plays the garage's ad panels against two scripted networks and checks the saved fuel and coins,
 * the panels and the counters in the top bar. Fills, rewards and completions happen when a test
 * asks for them, so the state between the steps of an ad can be checked. The fixture installs both
 * networks and the consent before any scene exists; a test then saves its fuel or coins, calls
 * Open and presses the panel's button.
 */
#include <gtest/gtest.h>

#include "ads/AdmobManager.h"
#include "ads/MBanner.h"
#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "garage/MenuManager.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/ScriptedAdNetwork.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/rewardvideo/Advertisement.h"
#include "platform/rewardvideo/ScriptedNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/DirectedScenes.h"
#include "support/GameTest.h"

namespace {

constexpr const char* kRewarded = "ca-app-pub-5283769140132519/3303000001";
constexpr const char* kCoinsRect = "ca-app-pub-5283769140132519/1101000004";

// The garage with its ads over scripted networks: the shipped units, nothing filled until the
// test says so.
class GarageAdsTest : public GameTest {
protected:
    std::shared_ptr<adsdk::ScriptedAdNetwork> network = std::make_shared<adsdk::ScriptedAdNetwork>();
    std::shared_ptr<rewardvideo::ScriptedNetwork> video = std::make_shared<rewardvideo::ScriptedNetwork>();

    GarageAdsTest() {
        adsdk::AdNetwork::Install(network);
        // A player who has answered the consent dialog: no ad is asked for before.
        PrefsStore::SetBool(PrefKeys::PRIVACY_KEY, true);
        PrefsStore::SetBool(PrefKeys::TERMSNCONDITIONS_KEY, true);
        rewardvideo::Advertisement::Install(video);
    }
    ~GarageAdsTest() override {
        // The engine goes down while both networks are still installed, so whatever the scenes do
        // on their way out still finds them.
        engine.Shutdown();
        adsdk::AdNetwork::Install(nullptr);
        rewardvideo::Advertisement::Install(nullptr);
    }
    void Open(bool autoplay) {
        if (autoplay)
            test_support::RegisterDirectedScenes();
        else
            scenes::GameScenes::Register();
        engine::SceneManager::LoadScene(scenes::GameScenes::kGarage);
        ASSERT_TRUE(RunFramesUntilScene("Garage"));
        RunFrames(2);
    }
    MenuManager* Garage() const { return MenuManager::menuManager.get(); }
    // The search starts at the panel, so a button of the same name on another panel is not picked
    // up. Null when the child or its Button is absent.
    ui::Button* ButtonOn(engine::GameObject* panel, const char* name) const {
        engine::Transform* t = panel->transform()->Find(name);
        return t ? t->gameObject()->GetComponent<ui::Button>() : nullptr;
    }
    // A missing object and one without a text both give an empty string, so a wrong path fails the
    // comparison instead of crashing.
    std::string Text(const char* path) const {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go && go->GetComponent<ui::Text>() ? go->GetComponent<ui::Text>()->text : "";
    }
    // Plays the rewarded video to its reward and close.
    void WatchRewarded() {
        // Needs an ad already on screen, as it acts on the last one shown. The reward comes before
        // the dismissal, as in an ad watched to its end, and the two frames let the game act on
        // both.
        const std::string ad = network->LastShown();
        network->EarnReward(ad);
        network->Dismiss(ad);
        RunFrames(2);
    }
};

TEST_F(GarageAdsTest, TheEmptyTankPanelsAdGrantsOneCanAndClosesThePanel) {
    PrefsStore::SetInt(PrefKeys::FUEL_KEY, 0);
    Open(false);
    Garage()->PlayMissions();
    // Filled after the play action's own conditional show, which would take it otherwise.
    ASSERT_NE(network->Fill(kRewarded), "");
    RunFrames(1);
    engine::GameObject* panel = Garage()->FreeFuelUI.get();
    ASSERT_TRUE(panel->activeSelf());
    ui::Button* ad = ButtonOn(panel, "FreeCanAd");
    ASSERT_NE(ad, nullptr);
    ad->Click();
    ASSERT_FALSE(network->Shows().empty());
    EXPECT_TRUE(panel->activeSelf()) << "the panel waits for its reward";
    WatchRewarded();
    // The default of 5 is neither the old nor the new amount, so a missing key cannot pass for the
    // granted can.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::FUEL_KEY, 5), 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Text("GarageCanvas/TopBar/Fuel"), "1");
}

TEST_F(GarageAdsTest, TheCoinsPanelShowsItsRectangleBannerAndItsAdAddsCoinsToTheCounter) {
    PrefsStore::SetInt(PrefKeys::MONEY_KEY, 40);
    Open(false);
    // Only the video network is ready and the ad SDK stays unfilled, so the click on CoinsAd has
    // to fall through to the video.
    video->SetReady(true);
    engine::GameObject* panel = Garage()->PurchaseFailedUI.get();
    RunFor(7);  // the rectangle banner comes at once after the start-up's first seconds
    panel->SetActive(true);
    int rects = 0;
    for (const auto& load : network->Loads()) rects += load.adUnitId == kCoinsRect;
    EXPECT_EQ(rects, 0) << "after its load delay";
    RunFor(1.5);
    // This adds to the same counter and reads the list from its start again, so the total is right
    // only because the first count was 0.
    for (const auto& load : network->Loads()) rects += load.adUnitId == kCoinsRect;
    EXPECT_EQ(rects, 1);

    ButtonOn(panel, "CoinsAd")->Click();
    ASSERT_EQ(video->Shows().size(), 1u) << "no ad of the ad SDK is ready: the video network's";
    video->Complete(rewardvideo::ShowCompletionState::Completed);
    RunFrames(2);
    // The 40 saved coins and a reward of 100 make 140, in the saved value and on the counter.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::MONEY_KEY, 0), 140);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Text("GarageCanvas/TopBar/Coins"), "140");
    RunFor(2);
    for (const auto& unit : AdmobManager::Instance()->BannerADS)
        EXPECT_NE(unit->ID, "coinsrect") << "gone with its panel";
}

TEST_F(GarageAdsTest, WithNoCoinsAndNoFuelTheAutoplayWatchesAnAdForACanAndDrivesOff) {
    // Forty coins do not pay for fuel, so with an empty tank the autoplay is left with the
    // rewarded ad.
    PrefsStore::SetInt(PrefKeys::MONEY_KEY, 40);
    PrefsStore::SetInt(PrefKeys::FUEL_KEY, 0);
    // Made before Open, so that lines logged while the scene loads are counted too.
    engine::LogCapture log;
    Open(true);
    // The new player's consent, name and settings come first.
    ASSERT_TRUE(engine.RunUntil(
        [&] { return log.Count("Autoplay: no fuel and no coins for it; watching a rewarded ad for a fuel can") == 1; },
        60.0));
    // Nothing was ready for the first press; the next one, a while later, finds the video.
    network->Fill(kRewarded);
    // Long enough for the autoplay to try again: its message then stands twice in the log, and an
    // ad is up for WatchRewarded to finish.
    RunFor(50);
    ASSERT_EQ(log.Count("Autoplay: no fuel and no coins for it; watching a rewarded ad for a fuel can"), 2);
    WatchRewarded();
    EXPECT_TRUE(log.Contains("Autoplay: reward granted by the garage's free-can ad button: 1 Cans"));
    EXPECT_TRUE(RunFramesUntilScene("Driving"));
    // The can raised the fuel from 0 to 1 and setting off took it again; the default of 5 would
    // give away a missing key.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::FUEL_KEY, 5), 0) << "the can went into the tank";
}

}  // namespace
