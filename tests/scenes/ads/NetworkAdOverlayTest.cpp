/*
 * Drives the ad overlay through two simulated networks on a manual clock, so that seconds of
 * advertising pass without real waiting. Interstitial and rewarded ads come from the network the
 * fixture installs, and the video test installs a second one over the same clock. In each test an
 * ad is shown, the clock moves, the worker's reports are awaited where needed, and frames are run
 * so the overlay can take up the new state. The checks then read the overlay's title, countdown
 * and close button.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/RewardedAd.h"
#include "platform/adsdk/SimulatedAdNetwork.h"
#include "platform/engine/GameObject.h"
#include "platform/rewardvideo/Advertisement.h"
#include "platform/rewardvideo/SimulatedNetwork.h"
#include "platform/timing/ManualClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "scenes/ads/NetworkAdOverlay.h"
#include "scenes/ads/NetworkAdOverlayBuilder.h"
#include "support/EngineTest.h"

namespace {

// The overlay over the simulated ad network, on a network clock the test moves; the player
// closes ads, as in the window.
class NetworkAdOverlayTest : public EngineTest {
protected:
    NetworkAdOverlayTest() {
        adsdk::AdNetworkConfig config;
        // With automatic closing off, an ad that has played to its end stays up until the test
        // clicks the close button.
        config.autoClose = false;
        config.defaults.latencySeconds = 0.5;
        config.defaults.presentSeconds = 5.0;
        network = std::make_shared<adsdk::SimulatedAdNetwork>(config, clock, 11);
        adsdk::AdNetwork::Install(network);
        overlay = scenes::NetworkAdOverlayBuilder::Build();
    }
    ~NetworkAdOverlayTest() override {
        // Installed networks are static state that outlives the fixture, so both are taken out
        // here, even though just one test installs the video network.
        adsdk::AdNetwork::Install(nullptr);
        rewardvideo::Advertisement::Install(nullptr);
    }
    // The order matters: time moves first, then the network finishes what has fallen due, and then
    // frames let the overlay see it. Advance(0) moves no time and serves to deliver a Show or a
    // click.
    void Advance(double seconds) {
        clock->Advance(seconds);
        network->WaitUntilIdle();
        RunFrames(2);
    }
    bool Up() const { return overlay->screen->activeSelf(); }
    bool Closable() const { return overlay->close->gameObject()->activeSelf(); }
    std::string Countdown() const { return overlay->countdown->text; }

    std::shared_ptr<timing::ManualClock> clock = std::make_shared<timing::ManualClock>();
    std::shared_ptr<adsdk::SimulatedAdNetwork> network;
    scenes::NetworkAdOverlay* overlay = nullptr;
};

TEST_F(NetworkAdOverlayTest, AnInterstitialCoversTheGameAndClosesOnlyOnceItHasPlayed) {
    adsdk::InterstitialAd ad("unit");
    bool closed = false;
    ad.Closed.Add([&] { closed = true; });
    ad.LoadAd({});
    // One second is more than the configured latency of 0.5, so the load has completed.
    Advance(1.0);
    ASSERT_TRUE(ad.IsLoaded());
    EXPECT_FALSE(Up()) << "a loaded ad is not on screen";

    ad.Show();
    Advance(0);
    ASSERT_TRUE(Up());
    EXPECT_TRUE(ui::EventSystem::KeyboardTakenByInterface()) << "the game's keys wait for the ad";
    EXPECT_EQ(overlay->title->text, "ADVERTISEMENT");
    EXPECT_EQ(Countdown(), "CLOSE IN 5");
    EXPECT_FALSE(Closable());
    Advance(2.5);
    // Of the 5 seconds 2.5 are left, and the countdown rounds up to 3.
    EXPECT_EQ(Countdown(), "CLOSE IN 3");
    EXPECT_FALSE(Closable());

    Advance(2.5);
    ASSERT_TRUE(Closable());
    EXPECT_TRUE(Up()) << "a played ad waits for the player";
    overlay->close->Click();
    Advance(0);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Up());
    EXPECT_FALSE(ui::EventSystem::KeyboardTakenByInterface());
    // The overlay also forgets which ad it was showing, so nothing stale is left for the next one.
    EXPECT_TRUE(overlay->shownAd().empty());
}

TEST_F(NetworkAdOverlayTest, ARewardedAdMayBeSkippedForNothingOrClosedWithItsReward) {
    adsdk::RewardedAd early("unit"), watched("unit");
    int rewards = 0;
    early.UserEarnedReward.Add([&](const adsdk::Reward&) { ++rewards; });
    watched.UserEarnedReward.Add([&](const adsdk::Reward&) { ++rewards; });
    early.LoadAd({});
    watched.LoadAd({});
    Advance(1.0);

    early.Show();
    Advance(1.0);
    EXPECT_EQ(overlay->title->text, "REWARDED AD");
    // One of the 5 seconds has passed, which leaves 4. Unlike an interstitial, a rewarded ad can
    // already be closed at this point.
    EXPECT_EQ(Countdown(), "REWARD IN 4");
    ASSERT_TRUE(Closable());
    EXPECT_EQ(overlay->closeLabel->text, "SKIP (NO REWARD)");
    overlay->close->Click();
    // Ten seconds is well past the 5 the ad would have run, so a reward still pending after the
    // skip would have been counted by now.
    Advance(10.0);
    EXPECT_FALSE(Up());
    EXPECT_EQ(rewards, 0);

    watched.Show();
    Advance(5.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Countdown(), "REWARD EARNED");
    EXPECT_EQ(overlay->closeLabel->text, "CLOSE");
    overlay->close->Click();
    Advance(0);
    EXPECT_FALSE(Up());
}

TEST_F(NetworkAdOverlayTest, TheRewardedVideoNetworksVideoShowsUntilItEnds) {
    rewardvideo::NetworkBehaviour sure;
    // A fill rate of 1 with skip and click rates of 0 leaves nothing to chance: the video is there
    // and runs its full 10 seconds.
    sure.fillRate = 1;
    sure.latencySeconds = 0;
    sure.showSeconds = 10;
    sure.skipRate = 0;
    sure.clickRate = 0;
    auto video = std::make_shared<rewardvideo::SimulatedNetwork>(sure, clock, 5);
    rewardvideo::Advertisement::Install(video);
    rewardvideo::Advertisement::Initialize("4418310");
    // Advance waits on the fixture's own network, which has no part in this test, so this helper
    // moves the shared clock and runs the frames itself.
    const auto wait = [&](double seconds) {
        clock->Advance(seconds);  // in lockstep: once the worker has reported what is due
        RunFrames(2);
    };
    wait(0.1);
    ASSERT_TRUE(rewardvideo::Advertisement::IsReady());
    rewardvideo::Advertisement::Show("rewardedVideo", nullptr);
    wait(4.0);
    ASSERT_TRUE(Up());
    EXPECT_EQ(overlay->title->text, "VIDEO AD");
    // The 0.1 seconds went by before Show, so 4 of the 10 seconds are used and 6 remain.
    EXPECT_EQ(Countdown(), "REWARD IN 6");
    EXPECT_FALSE(Closable()) << "the network ends its own videos";
    wait(6.0);
    EXPECT_FALSE(Up());
}

}  // namespace
