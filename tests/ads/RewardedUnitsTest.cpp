/*
 * Checks when the ads manager asks for another ad, which rewards it reports and which alternate it
 * turns to when a show fails. Tests play the network's part by filling or failing a unit, then
 * advance the game's clock and count the requests per unit. Waits are probed half a second before
 * and half a second after they are due, which pins both ends. Rewards are collected through a
 * signal subscription that lasts as long as the test.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"

namespace {

// The rewarded video, the rewarded interstitials and the app-open units: their re-requests,
// rewards and alternates.
class RewardedUnitsTest : public AdsFixture {
protected:
    void SetUp() override {
        // The signal is a static member of the manager's class and the handler holds this fixture,
        // so TearDown must unsubscribe or later rewards would call into a destroyed test.
        rewards_ = AdmobManager::OnUserRewarded.Subscribe([this](CustomReward::Rewards type, double amount) {
            reported.push_back({type, amount});
        });
    }
    void TearDown() override { AdmobManager::OnUserRewarded.Unsubscribe(rewards_); }

    std::vector<CustomReward> reported;

private:
    engine::Signal<CustomReward::Rewards, double>::SubscriptionId rewards_{};
};

TEST_F(RewardedUnitsTest, AFailingRewardedVideoWaitsLongerEachTimeAndALoadDoesNotShortenIt) {
    Start();
    ASSERT_EQ(Loads("rw"), 1);
    const struct { double wait; } waits[] = {{30}, {60}};
    // Counts the request made by Start. The two failures bring it to 3, the close after the show
    // to 4, and the retry after 90 s to 5.
    int loads = 1;
    for (const auto& w : waits) {
        Fail("rw");
        RunFor(w.wait - 0.5);
        EXPECT_EQ(Loads("rw"), loads) << "before " << w.wait << " s";
        RunFor(1.0);
        EXPECT_EQ(Loads("rw"), ++loads) << "after " << w.wait << " s";
    }
    // A load and a show in between: the close asks at once, the next failure still waits 90 s.
    Fill("rw");
    manager->ShowRewardBasedVideo({CustomReward::Rewards::Coins, 500});
    Dismiss(Shown());
    ASSERT_EQ(Loads("rw"), ++loads);
    Fail("rw");
    // The steps are 30, 60 and 90 s: a wait that started over after the successful load would
    // already have asked again by now.
    RunFor(89.5);
    EXPECT_EQ(Loads("rw"), loads);
    RunFor(1.0);
    EXPECT_EQ(Loads("rw"), loads + 1);
}

TEST_F(RewardedUnitsTest, AShownVideoReportsAtMostOneRewardAndAsksForOneNewAd) {
    struct Case {
        const char* name;
        bool rewardFirst;
        std::size_t rewards;
    };
    for (const Case c : {Case{"reward, then close", true, 1}, Case{"close, then reward", false, 0}}) {
        SCOPED_TRACE(c.name);
        // The second case keeps the first one's manager and fills the request that the first close
        // made.
        if (!manager) Start();
        reported.clear();
        Fill("rw");
        const int before = Loads("rw");
        manager->ShowRewardBasedVideo({CustomReward::Rewards::Coins, 500});
        const std::string ad = Shown();
        if (c.rewardFirst) network->EarnReward(ad);
        // Calls the network directly so that the close and the reward are both sent before the
        // next frame runs, in the order the case asks for.
        network->Dismiss(ad);
        if (!c.rewardFirst) network->EarnReward(ad);
        RunFrames(1);
        EXPECT_EQ(reported.size(), c.rewards);
        if (!reported.empty()) {
            EXPECT_EQ(reported[0].RewardAmount, 500);
        }
        EXPECT_EQ(Loads("rw"), before + 1);
    }
}

TEST_F(RewardedUnitsTest, ADismissedRewardedInterstitialGrantsTheRewardEvenWhenSkippedAndAsksAgain) {
    Start();
    Fill("ri-main");
    manager->ShowRewardedInterstitial({CustomReward::Rewards::Money, 3500});
    Dismiss(Shown());  // no reward reported by the network
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].rewardType, CustomReward::Rewards::Money);
    EXPECT_EQ(reported[0].RewardAmount, 3500);
    // One request from Start and one from the close.
    EXPECT_EQ(Loads("ri-main"), 2);
    EXPECT_FALSE(RewardedInterstitial(0)->IsLoaded()) << "a shown ad is not offered again";
}

TEST_F(RewardedUnitsTest, PresentFailuresPassThroughTheAlternatesThenTheMainWaits30s) {
    Start();
    RunFor(2);  // alternates exist 1.5 s after the first request
    Fill("ri-main");
    manager->ShowRewardedInterstitial({CustomReward::Rewards::Coins, 0});
    network->FailToPresent(Shown(), "expired");
    RunFrames(1);
    EXPECT_FALSE(RewardedInterstitial(0)->IsLoaded());
    EXPECT_GE(Loads("ri-alt1"), 1);

    Fill("ri-alt1");
    // The alternate is shown by its own key and fails as well, which is what sends the manager
    // back to the main unit.
    manager->ShowRewardedInterstitial("defaultaltri1", {CustomReward::Rewards::Coins, 0});
    network->FailToPresent(Shown(), "expired");
    RunFrames(1);
    RunFor(29.5);
    EXPECT_EQ(Loads("ri-main"), 1);
    RunFor(1.0);
    EXPECT_EQ(Loads("ri-main"), 2);
    // The first wait was 30 s; once it has been used, the timer stands at 60.
    EXPECT_EQ(manager->InterstitialRewardedRequestTimer, 60.0f);
}

TEST_F(RewardedUnitsTest, RewardedInterstitialAlternatesAreMadeOnce1Point5sAfterTheFirstRequest) {
    Start();
    // Repeated requests inside the delay must not each schedule their own alternates. At 1.3 s
    // only the main unit exists, at 1.6 s there are two, and a later request adds none.
    manager->RequestRewardedInterstitial("default");
    manager->RequestRewardedInterstitial("default");
    RunFor(1.3);
    EXPECT_EQ(manager->RewardedInterstitialADS.size(), 1u);
    RunFor(0.3);
    EXPECT_EQ(manager->RewardedInterstitialADS.size(), 2u);
    manager->RequestRewardedInterstitial("default");
    RunFor(3);
    EXPECT_EQ(manager->RewardedInterstitialADS.size(), 2u);
}

TEST_F(RewardedUnitsTest, ARewardedInterstitialLoadErrorIsLeftAlone) {
    Start();
    Fail("ri-main");
    // Far longer than the 30 s wait that follows failed shows, so a retry of that kind would be
    // seen here.
    RunFor(200);
    EXPECT_FALSE(RewardedInterstitial(0)->IsLoaded());
    EXPECT_EQ(Loads("ri-main"), 1);
    EXPECT_EQ(Loads("ri-alt1"), 0);
}

TEST_F(RewardedUnitsTest, TheFirstDeliveredAppOpenAdIsShownAtOnceAndLaterOnesWaitForAResume) {
    Start(R"({"show_open_app_on_start": true, "app_open": [{"id": "default", "ad_unit_id": "oa-main"}]})");
    Fill("oa-main");
    ASSERT_EQ(network->Shows().size(), 1u);
    // Showing the first ad clears the flag, which is why the second fill puts nothing up until the
    // pause ends.
    EXPECT_FALSE(manager->ShowOpenAppOnStart);
    Dismiss(Shown());
    Fill("oa-main");
    EXPECT_EQ(network->Shows().size(), 1u);
    manager->OnApplicationPause(true);
    EXPECT_EQ(network->Shows().size(), 1u);
    manager->OnApplicationPause(false);
    EXPECT_EQ(network->Shows().size(), 2u);
}

TEST_F(RewardedUnitsTest, AnAppOpenAdThatFailsToPresentAlwaysTurnsToTheFirstAlternate) {
    Start();
    RunFor(2);
    for (int round = 1; round <= 2; ++round) {
        Fill("oa-main");
        manager->ShowOpenApp();
        network->FailToPresent(Shown(), "expired");
        RunFrames(1);
        EXPECT_EQ(Loads("oa-alt1"), round);
        // Requests the main unit again so that the next round has an ad to fill. The second
        // failure must return to oa-alt1, not move on to oa-alt2.
        manager->RequestOpenApp("default");
    }
    EXPECT_EQ(Loads("oa-alt2"), 0);
}

}  // namespace
