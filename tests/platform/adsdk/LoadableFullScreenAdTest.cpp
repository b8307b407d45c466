/*
 * Tests full-screen ad objects that stay with their owner and can be loaded again, here
 * InterstitialAd and RewardedAd. The usual path is LoadAd, a scripted network answer, Pump, Show,
 * reports made by ad id, and a second Pump that delivers them as events. What the network reports
 * changes the object only during Pump, while LoadAd and Show clear IsLoaded at once. Watch
 * collects the events as strings in one ordered list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptedNetworkFixture.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/RewardedAd.h"
#include "platform/engine/Debug.h"

using namespace adsdk;

namespace {

class LoadableFullScreenAdTest : public ScriptedNetworkFixture {
protected:
    // Attach before the Pump that delivers the load, or "loaded" is missed. The paid entry carries
    // the amount, so a valueMicros of 250 gives "paid 250".
    void Watch(LoadableFullScreenAd& ad) {
        ad.Loaded.Add([this] { events.push_back("loaded"); });
        ad.FailedToLoad.Add([this](const AdError& e) { events.push_back("failed to load: " + e.GetMessage()); });
        ad.Opening.Add([this] { events.push_back("opening"); });
        ad.FailedToShow.Add([this](const AdError& e) { events.push_back("failed to show: " + e.GetMessage()); });
        ad.Paid.Add([this](const AdValue& v) { events.push_back("paid " + std::to_string(v.valueMicros)); });
        ad.Closed.Add([this] { events.push_back("closed"); });
    }
    std::vector<std::string> events;
};

}  // namespace

TEST_F(LoadableFullScreenAdTest, InterstitialLoadsShowsOnceAndCloses) {
    InterstitialAd ad("ca-app-pub-3940256099942544/1033173712");
    Watch(ad);
    EXPECT_FALSE(ad.IsLoaded());
    ad.LoadAd({});
    ASSERT_EQ(network->PendingLoads().size(), 1u);
    EXPECT_EQ(network->PendingLoads()[0].format, AdFormat::Interstitial);
    const std::string adId = network->Fill();
    EXPECT_FALSE(ad.IsLoaded());  // the flag changes on the main loop, with the notification
    Pump();
    EXPECT_TRUE(ad.IsLoaded());

    ad.Show();
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_EQ(network->Shows(), std::vector<std::string>{adId});
    // Starts after the first show, so a "not ready" message can come only from the second one.
    // That refusal is logged and raises no event: the final list has no "failed to show" entry.
    engine::LogCapture log;
    ad.Show();  // an ad is good for one show
    EXPECT_EQ(network->Shows().size(), 1u);
    EXPECT_TRUE(log.Contains("not ready"));

    network->Present(adId);
    network->Pay(adId, AdValue{.valueMicros = 250});
    network->Dismiss(adId);
    Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "paid 250", "closed"}));
}

TEST_F(LoadableFullScreenAdTest, AFailedLoadOrAFailedShowLeavesNothingToShow) {
    InterstitialAd ad("unit");
    Watch(ad);
    ad.LoadAd({});
    network->Fail("Network error.", {}, AdError::kNetworkError);
    Pump();
    EXPECT_FALSE(ad.IsLoaded());
    // A failed load does not use up the object; the same one accepts another LoadAd.
    ad.LoadAd({});
    const std::string adId = network->Fill();
    Pump();
    ad.Show();
    // Show already took the ad, and a failure to present does not give it back, so IsLoaded stays
    // false until another load succeeds.
    network->FailToPresent(adId, "The ad has expired.");
    Pump();
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_EQ(events, (std::vector<std::string>{"failed to load: Network error.", "loaded",
                                                "failed to show: The ad has expired."}));
}

TEST_F(LoadableFullScreenAdTest, ANewLoadDropsTheHeldAdAndReportsOnlyTheNewOnesEvents) {
    InterstitialAd ad("unit");
    Watch(ad);
    ad.LoadAd({});
    const std::string first = network->Fill();
    Pump();
    // The held ad is released and the flag cleared inside this call, before the network answers
    // and without a Pump.
    ad.LoadAd({});
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_TRUE(network->IsReleased(first));
    const std::string second = network->Fill();
    Pump();
    ad.Show();
    EXPECT_EQ(network->LastShown(), second);
    // One entry for each fill. Dropping the first ad must add none of its own, such as "closed".
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "loaded"}));
}

TEST_F(LoadableFullScreenAdTest, RewardedReportsTheEarnedRewardBetweenOpeningAndClosed) {
    RewardedAd ad("ca-app-pub-3940256099942544/5224354917");
    Watch(ad);
    // Watch takes the common base type, so the reward handler is attached here. The cast keeps the
    // text at "25", where std::to_string of a double would give "25.000000".
    ad.UserEarnedReward.Add(
        [this](const Reward& r) { events.push_back("reward " + r.type + " " + std::to_string(int(r.amount))); });
    ad.LoadAd({});
    EXPECT_EQ(network->PendingLoads()[0].format, AdFormat::Rewarded);
    const std::string adId = network->Fill();
    Pump();
    ad.Show();
    network->Present(adId);
    network->EarnReward(adId, {"coins", 25});
    network->Dismiss(adId);
    Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "reward coins 25", "closed"}));
}

// Game units drop the shown ad object when it closes and request a new one; the handlers
// after it and the SDK must cope with the object being gone.
TEST_F(LoadableFullScreenAdTest, AHandlerMayDestroyTheAdObjectItIsCalledFor) {
    auto ad = std::make_unique<RewardedAd>("unit");
    int laterHandlerRuns = 0;
    // The first handler destroys the object that owns the handler list being run. The second must
    // still be called, so the dispatch cannot depend on that list staying alive.
    ad->Closed.Add([&] { ad.reset(); });
    ad->Closed.Add([&] { ++laterHandlerRuns; });
    ad->LoadAd({});
    const std::string adId = network->Fill();
    Pump();
    ad->Show();
    network->Dismiss(adId);
    // Both reports are made before Pump. Closed is handled first and destroys the object, so the
    // reward must then be handled without touching it.
    network->EarnReward(adId);  // arrives after the object is gone
    Pump();
    EXPECT_EQ(ad, nullptr);
    EXPECT_EQ(laterHandlerRuns, 1);
    EXPECT_TRUE(network->IsReleased(adId));
}

TEST_F(LoadableFullScreenAdTest, HandlersCanBeDetached) {
    InterstitialAd ad("unit");
    int a = 0, b = 0;
    // Add returns the id that Remove needs. Removing by it detaches this handler alone, so b is
    // still counted while a stays 0.
    const int first = ad.Loaded.Add([&] { ++a; });
    ad.Loaded.Add([&] { ++b; });
    ad.Loaded.Remove(first);
    ad.LoadAd({});
    network->Fill();
    Pump();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    ad.Loaded.Clear();
    EXPECT_EQ(ad.Loaded.Count(), 0u);
}
