#include <gtest/gtest.h>

#include "ads/AdmobManager.h"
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
#include "platform/ui/Text.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "scenes/GameScenes.h"
#include "support/GameTest.h"

namespace {

using engine::GameObject;

constexpr const char* kRewarded = "ca-app-pub-5283769140132519/3303000001";

// The driving scene's ads over scripted networks, with the shipped units.
class DrivingAdsTest : public GameTest {
protected:
    std::shared_ptr<adsdk::ScriptedAdNetwork> network = std::make_shared<adsdk::ScriptedAdNetwork>();
    std::shared_ptr<rewardvideo::ScriptedNetwork> video = std::make_shared<rewardvideo::ScriptedNetwork>();

    DrivingAdsTest() {
        engine.virtualClock()->SetFrameStep(0.02);
        adsdk::AdNetwork::Install(network);
        rewardvideo::Advertisement::Install(video);
    }
    ~DrivingAdsTest() override {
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
    static ui::Button* ButtonAt(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go ? go->GetComponent<ui::Button>() : nullptr;
    }
    static bool Shown(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    void WatchRewarded() {
        const std::string ad = network->LastShown();
        network->EarnReward(ad);
        network->Dismiss(ad);
        RunFrames(2);
    }
};

TEST_F(DrivingAdsTest, WithNoCansAndNoCoinsTheOutOfFuelScreensAdGrantsACanToRefillWith) {
    PrefsStore::SetInt(PrefKeys::FUEL_KEY, 0);
    PrefsStore::SetInt(PrefKeys::MONEY_KEY, 0);
    ASSERT_TRUE(Open());
    ButtonAt("DrivingCanvas/EngineButtons/StartEngine")->Click();
    vehicle::CarController* car = vehicle::VehicleSceneManager::Instance()->activePlayerVehicle();
    RunFrames(2);
    car->fuelTank = 0.01f;
    RunFrames(2);
    ButtonAt("DrivingCanvas/OutOfFuel/Refill")->Click();
    ButtonAt("DrivingCanvas/OutOfFuel/BuyFuel")->Click();
    ASSERT_TRUE(Shown("DrivingCanvas/OutOfFuel/NoCoins"));

    network->Fill(kRewarded);
    RunFrames(1);
    ButtonAt("DrivingCanvas/OutOfFuel/FreeCanAd")->Click();
    WatchRewarded();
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
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::MONEY_KEY, 0), 110);
    // The out-of-fuel screen's counter, hidden for now, is drawn afresh.
    engine::Transform* counter = GameObject::Find("DrivingCanvas")->transform()->Find("OutOfFuel/Coins");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->gameObject()->GetComponent<ui::Text>()->text, "110");
    // The next rewarded show, asked for by something else, grants this button nothing more.
    network->Fill(kRewarded);
    RunFrames(1);
    AdmobManager::Instance()->ShowRewardBasedVideo({CustomReward::Rewards::Coins, 100});
    WatchRewarded();
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::MONEY_KEY, 0), 110);
}

}  // namespace
