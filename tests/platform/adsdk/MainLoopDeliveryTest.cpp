/*
 * Checks on which thread and at what moment ad handlers run, using a simulated network whose
 * worker thread reports after short delays. Note builds handlers that record the thread and
 * whether Pump was draining the queue, and ExpectAllOnTheMainLoop checks each record. Tests either
 * use a steady clock and poll with PumpUntil, or move a manual clock in exact steps and wait for
 * the worker to go idle. UseNetwork comes first in each test, since no network is installed before
 * it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/RewardedAd.h"
#include "platform/adsdk/RewardedInterstitialAd.h"
#include "platform/adsdk/SimulatedAdNetwork.h"
#include "platform/engine/MainThread.h"
#include "platform/timing/ManualClock.h"
#include "platform/timing/SteadyClock.h"

using namespace adsdk;

namespace {

// Every handler notes the thread it ran on and whether the frame loop's queue was being
// drained at that moment; the test drains it only inside Pump.
class MainLoopDeliveryTest : public ::testing::Test {
protected:
    // The flag is needed beside the thread id: a handler called straight from LoadAd or Show would
    // be on the right thread but outside the drain.
    struct Call {
        std::string what;
        std::thread::id thread;
        bool insideRunPending;
    };

    void SetUp() override {
        engine::MainThread::Clear();
        engine::MainThread::MarkCurrent();
    }
    void TearDown() override {
        // The network is uninstalled and the fixture's reference dropped before the queue is
        // cleared, so reports queued up to then are not left for the next test.
        AdNetwork::Install(nullptr);
        network_.reset();
        engine::MainThread::Clear();
    }

    void UseNetwork(std::shared_ptr<timing::Clock> clock) {
        AdUnitBehaviour quick;
        // A load is answered 0.01 s after the request. With the steady clock that is a real wait
        // of 10 ms; with a manual clock it passes only through Advance.
        quick.latencySeconds = 0.01;
        quick.presentSeconds = 0.02;
        AdNetworkConfig config;
        config.defaults = quick;
        network_ = std::make_shared<SimulatedAdNetwork>(config, std::move(clock), 1);
        AdNetwork::Install(network_);
    }

    // The name is copied into the handler, while the thread and draining_ are read when it runs.
    // For events that pass an argument, tests wrap it and call the result at once, as in
    // Note("reward")().
    std::function<void()> Note(const std::string& what) {
        return [this, what] { calls_.push_back({what, std::this_thread::get_id(), draining_}); };
    }

    void Pump() {
        draining_ = true;
        engine::MainThread::RunPending();
        draining_ = false;
    }

    // Real time: pump the loop like frames do until `count` handlers ran or two seconds pass.
    void PumpUntil(std::size_t count) {
        // count is the total since the test began, not the number of new calls: PumpUntil(4) after
        // PumpUntil(1) waits for three more. On timeout it returns quietly, and the caller's own
        // checks have to fail.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (calls_.size() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Pump();
        }
    }

    void ExpectAllOnTheMainLoop() {
        // Without this, a test in which no handler ran would pass, because the loop would have
        // nothing to check.
        ASSERT_FALSE(calls_.empty());
        for (const Call& c : calls_) {
            EXPECT_EQ(c.thread, std::this_thread::get_id()) << c.what;
            EXPECT_NE(c.thread, network_->WorkerThreadId()) << c.what;
            EXPECT_TRUE(c.insideRunPending) << c.what;
        }
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& c : calls_) names.push_back(c.what);
        return names;
    }

    std::shared_ptr<SimulatedAdNetwork> network_;
    std::vector<Call> calls_;
    bool draining_ = false;
};

}  // namespace

TEST_F(MainLoopDeliveryTest, RealThreadReportsReachHandlersOnlyInsideTheFrameLoopsDrain) {
    UseNetwork(std::make_shared<timing::SteadyClock>());
    RewardedAd ad("unit");
    ad.Loaded.Add(Note("loaded"));
    ad.Opening.Add(Note("opening"));
    ad.UserEarnedReward.Add([this](const Reward&) { Note("reward")(); });
    ad.Closed.Add(Note("closed"));
    ad.LoadAd({});
    PumpUntil(1);
    ASSERT_TRUE(ad.IsLoaded());
    ad.Show();
    PumpUntil(4);
    EXPECT_EQ(Names(), (std::vector<std::string>{"loaded", "opening", "reward", "closed"}));
    ExpectAllOnTheMainLoop();
}

TEST_F(MainLoopDeliveryTest, AReportWaitsInTheQueueUntilTheNextDrain) {
    auto clock = std::make_shared<timing::ManualClock>();
    UseNetwork(clock);
    InterstitialAd ad("unit");
    ad.Loaded.Add(Note("loaded"));
    ad.LoadAd({});
    // Half of the 0.01 s latency, so the worker has nothing to report. WaitUntilIdle lets it
    // finish with the new time before the queue is counted.
    clock->Advance(0.005);
    network_->WaitUntilIdle();
    EXPECT_EQ(engine::MainThread::PendingCount(), 0u);  // not due yet
    // Brings the total to 0.01 s, so the load is now due and the worker queues one report. The ad
    // itself must not change until Pump.
    clock->Advance(0.005);
    network_->WaitUntilIdle();
    EXPECT_EQ(engine::MainThread::PendingCount(), 1u);  // reported by the worker, still queued
    EXPECT_TRUE(calls_.empty());
    EXPECT_FALSE(ad.IsLoaded());
    Pump();
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_TRUE(ad.IsLoaded());
    ExpectAllOnTheMainLoop();
}

TEST_F(MainLoopDeliveryTest, CompletionsAndBannerReportsComeThroughTheDrainToo) {
    UseNetwork(std::make_shared<timing::SteadyClock>());
    std::shared_ptr<RewardedInterstitialAd> delivered;
    RewardedInterstitialAd::Load("unit", {}, [&](std::shared_ptr<RewardedInterstitialAd> ad, std::optional<AdError>) {
        delivered = std::move(ad);
        Note("completion")();
    });
    BannerView banner("unit", AdSize::Banner(), AdPosition::Bottom);
    banner.Loaded.Add(Note("banner loaded"));
    banner.Opening.Add(Note("banner opening"));
    banner.Closed.Add(Note("banner closed"));
    banner.LoadAd({});
    // Waits for the completion and the banner's load. Either may come first, so this test checks
    // the number of calls and not their order.
    PumpUntil(2);
    ASSERT_NE(delivered, nullptr);
    // The click needs the id of the loaded banner, hence the wait above. It brings "banner
    // opening" and "banner closed", which makes four calls in all.
    ASSERT_TRUE(network_->Click(banner.CurrentAdId()));
    PumpUntil(4);
    EXPECT_EQ(calls_.size(), 4u);
    ExpectAllOnTheMainLoop();
}
