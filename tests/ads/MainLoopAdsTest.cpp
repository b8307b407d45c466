#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ads/AdmobManager.h"
#include "ads/MRewarded.h"
#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/SimulatedAdNetwork.h"
#include "platform/engine/AwakeBatch.h"
#include "platform/engine/MainThread.h"
#include "platform/rewardvideo/Advertisement.h"
#include "platform/rewardvideo/SimulatedNetwork.h"
#include "platform/timing/ManualClock.h"
#include "scenes/ads/AdsManagerBuilder.h"
#include "scenes/content/AdsContent.h"
#include "support/GameTest.h"

namespace {

// The ads manager over the simulated network, whose worker thread reports every load and show:
// nothing of it reaches the units or the game before the frame loop drains its queue.
class MainLoopAdsTest : public GameTest {
protected:
    std::shared_ptr<timing::ManualClock> clock = std::make_shared<timing::ManualClock>();
    std::shared_ptr<adsdk::SimulatedAdNetwork> network;

    MainLoopAdsTest() {
        engine::MainThread::Clear();
        adsdk::AdUnitBehaviour quick;
        quick.latencySeconds = 1;
        quick.presentSeconds = 2;
        adsdk::AdNetworkConfig config;
        config.defaults = quick;
        network = std::make_shared<adsdk::SimulatedAdNetwork>(config, clock, 7);
        adsdk::AdNetwork::Install(network);
        // A player who has answered the consent dialog: no ad is asked for before.
        PrefsStore::SetBool(PrefKeys::PRIVACY_KEY, true);
        PrefsStore::SetBool(PrefKeys::TERMSNCONDITIONS_KEY, true);
        rewardvideo::Advertisement::Install(
            std::make_shared<rewardvideo::SimulatedNetwork>(rewardvideo::NetworkBehaviour{}, clock, 7));
    }
    ~MainLoopAdsTest() override {
        engine.Shutdown();
        adsdk::AdNetwork::Install(nullptr);
        rewardvideo::Advertisement::Install(nullptr);
        engine::MainThread::Clear();
    }
    // The network's time moves; its worker reports; the game has not seen it yet.
    void NetworkTime(double seconds) {
        clock->Advance(seconds);
        network->WaitUntilIdle();
    }
};

TEST_F(MainLoopAdsTest, LoadsAndRewardsFromTheNetworksThreadReachTheGameOnlyInAFrame) {
    AdmobManager* manager = nullptr;
    {
        engine::AwakeBatch batch;
        manager = scenes::AdsManagerBuilder::Build(
            scenes::AdsContent::Parse(R"({"rewarded": {"ad_unit_id": "rw"}})", "test"));
    }
    RunFrames(2);
    std::atomic<int> loaded{0};
    std::thread::id loadedOn, rewardedOn;
    MRewarded* rewarded = manager->RewardedADS.get();
    rewarded->OnLoaded.AddListener([&] {
        ++loaded;
        loadedOn = std::this_thread::get_id();
    });
    manager->onUserRewarded.AddListener([&] { rewardedOn = std::this_thread::get_id(); });

    NetworkTime(1.5);
    EXPECT_GT(engine::MainThread::PendingCount(), 0u) << "reported and queued";
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(rewarded->IsLoaded());
    RunFrames(1);
    ASSERT_EQ(loaded, 1);
    EXPECT_EQ(loadedOn, std::this_thread::get_id());
    EXPECT_NE(loadedOn, network->WorkerThreadId());

    manager->ShowRewardBasedVideo({CustomReward::Rewards::Coins, 100});
    NetworkTime(2.5);
    EXPECT_EQ(rewardedOn, std::thread::id{});
    RunFrames(2);
    EXPECT_EQ(rewardedOn, std::this_thread::get_id());
}

}  // namespace
