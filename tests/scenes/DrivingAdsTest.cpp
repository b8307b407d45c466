/*
 * Drives the rewarded ads of the driving scene through scripted networks, where the test decides
 * when an ad loads, fails, pays or closes. The usual path is Fill, a frame for the game to take
 * the ad in, a press, then EarnReward and Dismiss on the ad last shown. Results are read from the
 * money preference, the fuel manager and the labels on the screen. Two tests also put a second,
 * refused show in the middle of the first, to see that the first still pays.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ads/AdmobManager.h"
#include "ads/ConditionalAdRequest.h"
#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "driving/FuelManager.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/ScriptedAdNetwork.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/VirtualClock.h"
#include "platform/rewardvideo/Advertisement.h"
#include "platform/rewardvideo/ScriptedNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "scenes/GameScenes.h"
#include "support/GameTest.h"
#include "support/MouseClick.h"

namespace {

using engine::GameObject;

// Fill is told by unit id which ad to make ready, so these have to equal the ids the game asks
// for.
constexpr const char* kRewarded = "ca-app-pub-5283769140132519/3303000001";
constexpr const char* kRewardedInterstitial = "ca-app-pub-5283769140132519/4404000001";

// The driving scene's ads over scripted networks, with the shipped units.
class DrivingAdsTest : public GameTest {
protected:
    std::shared_ptr<adsdk::ScriptedAdNetwork> network = std::make_shared<adsdk::ScriptedAdNetwork>();
    std::shared_ptr<rewardvideo::ScriptedNetwork> video = std::make_shared<rewardvideo::ScriptedNetwork>();

    DrivingAdsTest() {
        engine.virtualClock()->SetFrameStep(0.02);
        // The networks and the consent answers are put in place before Open, so the scene finds
        // them when it starts.
        adsdk::AdNetwork::Install(network);
        // A player who has answered the consent dialog: no ad is asked for before.
        PrefsStore::SetBool(PrefKeys::PRIVACY_KEY, true);
        PrefsStore::SetBool(PrefKeys::TERMSNCONDITIONS_KEY, true);
        rewardvideo::Advertisement::Install(video);
    }
    ~DrivingAdsTest() override {
        // The engine goes down while both networks are still installed, so whatever it does on the
        // way out finds them there. Clearing the static slots afterwards keeps them from the next
        // test.
        engine.Shutdown();
        adsdk::AdNetwork::Install(nullptr);
        rewardvideo::Advertisement::Install(nullptr);
    }
    bool Open() {
        scenes::GameScenes::Register();
        engine::SceneManager::LoadSceneAsync(scenes::GameScenes::kDriving);
        const bool arrived = RunFramesUntilScene("Driving");
        RunFrames(3);
        return arrived;
    }
    // Gives null for a path that finds nothing; Press asserts on that before it uses the button.
    static ui::Button* ButtonAt(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go ? go->GetComponent<ui::Button>() : nullptr;
    }
    static bool Shown(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    // A press as a player makes it: the mouse on the button's middle.
    void Press(const std::string& path) {
        ui::Button* button = ButtonAt(path);
        ASSERT_NE(button, nullptr) << path;
        // Unlike a direct Click on the button, this depends on where the button stands on the
        // screen, as a real press does.
        test_support::MouseClick(engine, button->GetComponent<ui::RectTransform>()->screenRect().center());
    }
    // The player presses a reward button; while its video plays the mission ends and asks for
    // the conditional show, which picks the loaded rewarded interstitial, and the network
    // refuses that as another ad is on screen; then the video plays to its end. What the
    // player's counter gained.
    int RewardWithAShowAskedForMeanwhile(const std::function<void()>& press, const std::function<int()>& count) {
        // Both units are loaded before the press, so the conditional show has an ad of its own to
        // pick while the first is playing.
        network->Fill(kRewarded);
        network->Fill(kRewardedInterstitial);
        RunFrames(1);
        const int before = count();
        press();
        // Kept now because the conditional show changes what LastShown returns, and the reward
        // below must go to this first ad.
        const std::string playing = network->LastShown();
        EXPECT_FALSE(playing.empty()) << "the press put its video on screen";
        ConditionalAdRequest::Raise();
        RunFrames(1);
        const std::string second = network->LastShown();
        EXPECT_NE(second, playing) << "the conditional show asked for another ad";
        // Only the second ad fails, and it fails before the first has paid. A failure handler that
        // dropped the pending reward would leave the gain at 0.
        network->FailToPresent(second, "Another full-screen ad is being shown.", adsdk::AdError::kAnotherAdShowing);
        RunFrames(2);
        network->EarnReward(playing);
        network->Dismiss(playing);
        RunFrames(2);
        // Only the difference is returned, so the caller need not know the starting balance.
        return count() - before;
    }
    // Must follow the press directly: it pays and closes whichever ad was shown last.
    void WatchRewarded() {
        const std::string ad = network->LastShown();
        network->EarnReward(ad);
        network->Dismiss(ad);
        RunFrames(2);
    }
};

TEST_F(DrivingAdsTest, WithNoCansAndNoCoinsTheOutOfFuelScreensAdGrantsACanToRefillWith) {
    // With both at zero, REFILL finds no can and BUY finds no coins, which leads to the notice
    // that the free can has to clear.
    PrefsStore::SetInt(PrefKeys::FUEL_KEY, 0);
    PrefsStore::SetInt(PrefKeys::MONEY_KEY, 0);
    ASSERT_TRUE(Open());
    ButtonAt("DrivingCanvas/EngineButtons/StartEngine")->Click();
    vehicle::CarController* car = vehicle::VehicleSceneManager::Instance()->activePlayerVehicle();
    RunFrames(2);
    // Nearly empty, not empty: the running engine uses up the rest, and the scene finds the dry
    // tank by itself.
    car->fuelTank = 0.01f;
    RunFrames(2);
    ButtonAt("DrivingCanvas/OutOfFuel/Refill")->Click();
    ButtonAt("DrivingCanvas/OutOfFuel/BuyFuel")->Click();
    ASSERT_TRUE(Shown("DrivingCanvas/OutOfFuel/NoCoins"));

    // Loaded only now, after the no-coins notice is up, so the ad is what ends the deadlock.
    network->Fill(kRewarded);
    RunFrames(1);
    ButtonAt("DrivingCanvas/OutOfFuel/FreeCanAd")->Click();
    WatchRewarded();
    // The manager's count and the label are checked apart, as a granted can might not have been
    // drawn yet.
    EXPECT_EQ(engine::FindObjectOfType<FuelManager>()->Gallons(), 1);
    EXPECT_EQ(GameObject::Find("DrivingCanvas/OutOfFuel/Cans")->GetComponent<ui::Text>()->text, "1");
    EXPECT_FALSE(Shown("DrivingCanvas/OutOfFuel/NoCoins"));
    EXPECT_FALSE(Shown("DrivingCanvas/OutOfFuel/NoCans"));
    ButtonAt("DrivingCanvas/OutOfFuel/Refill")->Click();
    EXPECT_FALSE(Shown("DrivingCanvas/OutOfFuel"));
    EXPECT_FLOAT_EQ(car->fuelTank, car->fuelTankCapacity);
}

TEST_F(DrivingAdsTest, ThePauseMenusAdButtonGrantsItsCoinsOncePerPress) {
    PrefsStore::SetInt(PrefKeys::MONEY_KEY, 10);
    ASSERT_TRUE(Open());
    ButtonAt("DrivingCanvas/PauseMenuButton")->Click();
    ui::Button* coins = ButtonAt("DrivingCanvas/PauseMenu/CoinsAd");
    ASSERT_NE(coins, nullptr);
    network->Fill(kRewarded);
    RunFrames(1);
    coins->Click();
    WatchRewarded();
    // The 10 coins from the start and 100 for the video make 110.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::MONEY_KEY, 0), 110);
    // The out-of-fuel screen's counter, hidden for now, is drawn afresh.
    engine::Transform* counter = GameObject::Find("DrivingCanvas")->transform()->Find("OutOfFuel/Coins");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->gameObject()->GetComponent<ui::Text>()->text, "110");
    // The next rewarded show, asked for by something else, grants this button nothing more.
    network->Fill(kRewarded);
    RunFrames(1);
    // This show names a reward of 100 coins too, but it did not come from the button. If the
    // button were still listening from its first press, the balance would go to 210.
    AdmobManager::Instance()->ShowRewardBasedVideo({CustomReward::Rewards::Coins, 100});
    WatchRewarded();
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::MONEY_KEY, 0), 110);
}

TEST_F(DrivingAdsTest, TheOutOfFuelScreensFreeCanIsPaidByItsVideoWhateverAShowAskedForMeanwhileDoes) {
    PrefsStore::SetInt(PrefKeys::FUEL_KEY, 0);
    ASSERT_TRUE(Open());
    const int cans = RewardWithAShowAskedForMeanwhile(
        [this] {
            ButtonAt("DrivingCanvas/EngineButtons/StartEngine")->Click();
            RunFrames(2);
            // The press has to bring up the out-of-fuel screen first, so the tank is run dry
            // inside the callback, after the helper has counted the cans.
            vehicle::VehicleSceneManager::Instance()->activePlayerVehicle()->fuelTank = 0.01f;
            RunFrames(2);
            Press("DrivingCanvas/OutOfFuel/FreeCanAd");
        },
        [] { return engine::FindObjectOfType<FuelManager>()->Gallons(); });
    EXPECT_EQ(cans, 1);
}

TEST_F(DrivingAdsTest, ThePauseMenusCoinsArePaidByItsVideoWhateverAShowAskedForMeanwhileDoes) {
    ASSERT_TRUE(Open());
    // No starting balance is set, since only the gain of 100 is compared.
    const int coins = RewardWithAShowAskedForMeanwhile(
        [this] {
            Press("DrivingCanvas/PauseMenuButton");
            Press("DrivingCanvas/PauseMenu/CoinsAd");
        },
        [] { return PrefsStore::GetInt(PrefKeys::MONEY_KEY, 0); });
    EXPECT_EQ(coins, 100);
}

}  // namespace
