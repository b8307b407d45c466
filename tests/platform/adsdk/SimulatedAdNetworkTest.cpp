/*
 * Drives interstitial, rewarded and banner ads against a simulated network whose time comes from a
 * manual clock, so latency, presentation time and expiry are checked at their exact limits without
 * real waiting. A test first adjusts `config`, then calls Start to build and install the network,
 * and only then creates its ads. Ad handlers append strings to the shared `events` list, and
 * Advance is what lets them run, so the tests compare that list after each step. TearDown takes
 * the network out again before the next test installs its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/RewardedAd.h"
#include "platform/adsdk/SimulatedAdNetwork.h"
#include "platform/engine/MainThread.h"
#include "platform/timing/ManualClock.h"

using namespace adsdk;

namespace {

// The simulated network on a clock the test moves: Advance(s) moves it, lets the worker report
// what fell due and drains the main loop once.
class SimulatedAdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue belongs to the process, so a callback left by an earlier test would otherwise
        // run inside this one.
        engine::MainThread::Clear();
        engine::MainThread::MarkCurrent();
        AdUnitBehaviour defaults;
        // The three times differ widely, so a step of the clock can pass one limit without
        // reaching the next: loads answer at 1 s, a shown ad ends after 5 s and a loaded one goes
        // stale after 100 s.
        defaults.latencySeconds = 1.0;
        defaults.presentSeconds = 5.0;
        defaults.expirySeconds = 100.0;
        defaults.reward = {"coins", 7};
        defaults.revenueMicros = 900;
        config.defaults = defaults;
    }
    void TearDown() override {
        // The installed reference goes first, so that the reset below can release the network. The
        // queue is cleared last, because the network may still post callbacks until it is gone.
        AdNetwork::Install(nullptr);
        network.reset();
        engine::MainThread::Clear();
    }

    // Kept out of SetUp so that a test can change `config` first; the network is built from it
    // here.
    void Start() {
        network = std::make_shared<SimulatedAdNetwork>(config, clock, 42);
        AdNetwork::Install(network);
    }

    // The order matters: moving the clock makes work due, waiting lets the worker queue its
    // callbacks, and only then does the drain find them. Advance(0) delivers what is already due
    // without letting time pass.
    void Advance(double seconds) {
        clock->Advance(seconds);
        network->WaitUntilIdle();
        engine::MainThread::RunPending();
    }

    // Subscribes to the events the ad type has and records them in the order they fire. The
    // handlers capture the fixture, so a watched ad must not outlive it; the tests keep their ads
    // as locals.
    template <class Ad>
    void Watch(Ad& ad) {
        ad.Loaded.Add([this] { events.push_back("loaded"); });
        ad.FailedToLoad.Add([this](const AdError& e) { events.push_back("failed to load: " + e.GetMessage()); });
        ad.Opening.Add([this] { events.push_back("opening"); });
        ad.Closed.Add([this] { events.push_back("closed"); });
        // The requires checks let one template serve ad types with different events: a branch for
        // an event that the type lacks is discarded and never instantiated.
        if constexpr (requires { ad.Paid; })
            ad.Paid.Add([this](const AdValue& v) { events.push_back("paid " + std::to_string(v.valueMicros)); });
        if constexpr (requires { ad.FailedToShow; })
            ad.FailedToShow.Add([this](const AdError& e) { events.push_back("failed to show: " + e.GetMessage()); });
        if constexpr (requires { ad.UserEarnedReward; })
            ad.UserEarnedReward.Add(
                [this](const Reward& r) { events.push_back("reward " + std::to_string(int(r.amount))); });
    }

    AdNetworkConfig config;
    std::shared_ptr<timing::ManualClock> clock = std::make_shared<timing::ManualClock>();
    std::shared_ptr<SimulatedAdNetwork> network;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(SimulatedAdNetworkTest, AnswersEachLoadAfterItsUnitsLatency) {
    AdUnitBehaviour slow = config.defaults;
    slow.latencySeconds = 3.0;
    config.units["slow"] = slow;
    Start();
    // The first unit has no entry in `config.units`, so it answers with the default latency of 1
    // s, while "slow" takes 3 s.
    InterstitialAd fast("unknown unit"), late("slow");
    fast.Loaded.Add([this] { events.push_back("fast"); });
    late.Loaded.Add([this] { events.push_back("slow"); });
    fast.LoadAd({});
    late.LoadAd({});
    // One millisecond short of the default latency, so nothing may have arrived; the next step
    // reaches 1.0 exactly.
    Advance(0.999);
    EXPECT_TRUE(events.empty());
    Advance(0.001);
    EXPECT_EQ(events, std::vector<std::string>{"fast"});
    // Brings the clock to 2.5 s, still short of the slow unit's 3 s; the half second after it gets
    // there.
    Advance(1.5);
    EXPECT_EQ(events.size(), 1u);
    Advance(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(SimulatedAdNetworkTest, AUnitThatNeverFillsFailsWithItsConfiguredMessage) {
    AdUnitBehaviour empty = config.defaults;
    // With a fill rate of 0 the outcome doesn't depend on chance, so the exact message and code
    // can be checked.
    empty.fillRate = 0;
    empty.failureMessage = "Ad unit doesn't match format.";
    empty.failureCode = AdError::kInvalidRequest;
    config.units["empty"] = empty;
    Start();
    InterstitialAd ad("empty");
    int code = -1;
    // A second handler on the same event as the one Watch adds; both must run, since the code and
    // the message are checked separately.
    ad.FailedToLoad.Add([&](const AdError& e) { code = e.GetCode(); });
    Watch(ad);
    // The three requests overlap, and each must get its own answer: they are not merged into one
    // failure.
    for (int i = 0; i < 3; ++i) ad.LoadAd({});
    Advance(1.0);
    EXPECT_EQ(events, std::vector<std::string>(3, "failed to load: Ad unit doesn't match format."));
    EXPECT_EQ(code, AdError::kInvalidRequest);
    EXPECT_FALSE(ad.IsLoaded());
}

TEST_F(SimulatedAdNetworkTest, FillRateDecidesTheShareOfFilledLoads) {
    config.defaults.fillRate = 0.5;
    config.defaults.latencySeconds = 0;
    Start();
    int filled = 0, failed = 0;
    // Keeps the ads alive until their answers are delivered below; an ad destroyed earlier would
    // report nothing and the total would fall short of 400.
    std::vector<std::unique_ptr<InterstitialAd>> ads;
    for (int i = 0; i < 400; ++i) {
        ads.push_back(std::make_unique<InterstitialAd>("unit"));
        ads.back()->Loaded.Add([&] { ++filled; });
        ads.back()->FailedToLoad.Add([&](const AdError&) { ++failed; });
        ads.back()->LoadAd({});
    }
    Advance(0);
    EXPECT_EQ(filled + failed, 400);
    // At a rate of 0.5, 400 loads should fill about 200 times with a standard deviation of 10, so
    // the limits lie five deviations away on either side.
    EXPECT_GT(filled, 150);
    EXPECT_LT(filled, 250);
}

TEST_F(SimulatedAdNetworkTest, HeadlessAShownAdClosesItselfAfterItsPresentTime) {
    Start();
    RewardedAd ad("unit");
    Watch(ad);
    ad.LoadAd({});
    Advance(1.0);
    ad.Show();
    // No time passes here: opening and payment are reported as soon as the ad is up, while the
    // reward has to wait for the end.
    Advance(0);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "paid 900"}));
    EXPECT_EQ(network->PresentedAds().size(), 1u);
    // Stops 0.1 s before the 5 s presentation time is over; the next step completes it, and the
    // reward must come before the close.
    Advance(4.9);
    EXPECT_EQ(events.size(), 3u);
    Advance(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "paid 900", "reward 7", "closed"}));
    EXPECT_TRUE(network->PresentedAds().empty());
}

TEST_F(SimulatedAdNetworkTest, WithoutAutoCloseTheAdStaysUpUntilThePlayerClosesIt) {
    config.autoClose = false;
    Start();
    RewardedAd early("unit"), watched("unit");
    early.Closed.Add([this] { events.push_back("early closed"); });
    early.UserEarnedReward.Add([this](const Reward&) { events.push_back("early reward"); });
    watched.Closed.Add([this] { events.push_back("watched closed"); });
    watched.UserEarnedReward.Add([this](const Reward&) { events.push_back("watched reward"); });
    early.LoadAd({});
    watched.LoadAd({});
    Advance(1.0);

    early.Show();
    // Only 2 of the 5 seconds have been watched when the ad is closed.
    Advance(2.0);
    ASSERT_EQ(network->PresentedAds().size(), 1u);
    EXPECT_TRUE(network->Close(network->PresentedAds()[0]));  // skipped: nothing earned
    // Runs well past the 5 s mark, to show that the closed ad doesn't earn its reward late.
    Advance(10.0);
    EXPECT_EQ(events, std::vector<std::string>{"early closed"});

    watched.Show();
    // The reward comes from the presentation time running out, not from closing, so it is there
    // while the ad is still up.
    Advance(60.0);
    EXPECT_EQ(events, (std::vector<std::string>{"early closed", "watched reward"}));  // complete, still up
    ASSERT_EQ(network->PresentedAds().size(), 1u);
    network->Close(network->PresentedAds()[0]);
    Advance(0);
    EXPECT_EQ(events, (std::vector<std::string>{"early closed", "watched reward", "watched closed"}));
    // Nothing is on screen any more, so Close has no ad to act on and returns false.
    EXPECT_FALSE(network->Close("sim-1"));
}

TEST_F(SimulatedAdNetworkTest, RefusesToShowAnExpiredAdOrASecondFullScreenAd) {
    Start();
    InterstitialAd first("unit"), second("unit"), stale("unit");
    first.FailedToShow.Add([this](const AdError& e) { events.push_back("first: " + e.GetMessage()); });
    second.FailedToShow.Add([this](const AdError& e) { events.push_back("second: " + e.GetMessage()); });
    stale.FailedToShow.Add([this](const AdError& e) { events.push_back("stale: " + e.GetMessage()); });
    first.LoadAd({});
    second.LoadAd({});
    Advance(1.0);
    first.Show();
    // Shown before the loop is drained, so the first ad already has to hold the screen at this
    // point. The refusal arrives as an event, not from the call.
    second.Show();
    Advance(0);
    EXPECT_EQ(events, std::vector<std::string>{"second: Another full-screen ad is being shown."});

    stale.LoadAd({});
    Advance(1.0);
    // The stale ad loaded at 2 s, so this puts its age at 100.5 s, past the limit of 100. The
    // first ad closed itself on the way, so a busy screen can't be the reason for the refusal.
    Advance(100.5);
    stale.Show();
    Advance(0);
    EXPECT_EQ(events.back(), "stale: The ad has expired.");
}

TEST_F(SimulatedAdNetworkTest, ATappedBannerOpensAndClosesAgain) {
    Start();
    BannerView banner("unit", AdSize::Banner(), AdPosition::Bottom);
    Watch(banner);
    banner.LoadAd({});
    Advance(1.0);
    ASSERT_TRUE(banner.IsOnScreen());
    EXPECT_TRUE(network->Click(banner.CurrentAdId()));
    EXPECT_FALSE(network->Click(banner.CurrentAdId()));  // open already
    Advance(0);
    // The page opened by the tap closes by itself after the same 5 s presentation time.
    Advance(5.0);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(SimulatedAdNetworkTest, AnAdDestroyedWhileShownReportsNothingMore) {
    Start();
    auto ad = std::make_unique<RewardedAd>("unit");
    Watch(*ad);
    ad->LoadAd({});
    Advance(1.0);
    ad->Show();
    Advance(0);
    // Destroyed in the middle of its presentation. The 10 s that follow pass the point where the
    // reward and the close would have been reported.
    ad.reset();
    Advance(10.0);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "paid 900"}));
    EXPECT_TRUE(network->PresentedAds().empty());
}

TEST_F(SimulatedAdNetworkTest, ShutsDownCleanlyWithWorkStillQueued) {
    Start();
    {
        InterstitialAd ad("unit");
        ad.LoadAd({});
        ad.LoadAd({});
        // Uninstalling first leaves `network` as the last reference. The ad is still alive when
        // the network goes, so its destructor has to cope with there being none.
        AdNetwork::Install(nullptr);
        network.reset();  // the last reference: the worker is joined here, its loads dropped
    }
    engine::MainThread::RunPending();
    EXPECT_EQ(engine::MainThread::PendingCount(), 0u);
}
