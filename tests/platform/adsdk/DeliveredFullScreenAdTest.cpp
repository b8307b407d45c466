/*
 * Tests full-screen ads that a static Load hands to a completion as a shared pointer, here
 * rewarded interstitial and app open ads. Each test plays the network by hand: it answers a load
 * with Fill or Fail, then calls Pump, because completions and events reach the test only when the
 * main-loop queue is drained. The id that Fill returns ties later reports such as Present or
 * Dismiss to that ad. Watch turns the ad's events into strings in one list, so a test can compare
 * both their content and their order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScriptedNetworkFixture.h"
#include "platform/adsdk/AppOpenAd.h"
#include "platform/adsdk/RewardedInterstitialAd.h"

using namespace adsdk;

namespace {

class DeliveredFullScreenAdTest : public ScriptedNetworkFixture {
protected:
    // Can be called only once the completion has delivered an ad, since no object exists before
    // that. The list is shared, so events of two watched ads would mix with nothing to tell them
    // apart.
    void Watch(DeliveredFullScreenAd& ad) {
        ad.Presented.Add([this] { events.push_back("presented"); });
        ad.FailedToPresent.Add([this](const AdError& e) { events.push_back("failed to present: " + e.GetMessage()); });
        ad.Paid.Add([this](const AdValue&) { events.push_back("paid"); });
        ad.Dismissed.Add([this] { events.push_back("dismissed"); });
    }
    std::vector<std::string> events;
};

}  // namespace

TEST_F(DeliveredFullScreenAdTest, RewardedInterstitialCompletionGivesTheAdOrTheError) {
    std::vector<std::pair<bool, std::string>> answers;  // (got an ad, error message)
    auto completion = [&](std::shared_ptr<RewardedInterstitialAd> ad, std::optional<AdError> error) {
        // Exactly one of the two must be set. A null ad with an error compares true with false and
        // passes; a null ad without an error compares true with true and fails, as does an ad that
        // comes with an error.
        EXPECT_NE(ad == nullptr, !error.has_value());
        answers.emplace_back(ad != nullptr, error ? error->GetMessage() : "");
    };
    // Both loads share one completion, so answers records the order of the reports and not which
    // request each one belongs to.
    RewardedInterstitialAd::Load("ca-app-pub-3940256099942544/5354046379", {}, completion);
    RewardedInterstitialAd::Load("ca-app-pub-3940256099942544/5354046379", {}, completion);
    ASSERT_EQ(network->PendingLoads().size(), 2u);
    EXPECT_EQ(network->PendingLoads()[0].format, AdFormat::RewardedInterstitial);
    network->Fail("No fill.");
    network->Fill();
    // The network has answered both loads, but the completion must not run before the queue is
    // drained.
    EXPECT_TRUE(answers.empty());
    Pump();
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{{false, "No fill."}, {true, ""}}));
}

TEST_F(DeliveredFullScreenAdTest, RewardedInterstitialShowsOnceAndHandsTheRewardToTheShowCallback) {
    std::shared_ptr<RewardedInterstitialAd> ad;
    RewardedInterstitialAd::Load("unit", {}, [&](auto delivered, auto) { ad = delivered; });
    const std::string adId = network->Fill();
    Pump();
    ASSERT_NE(ad, nullptr);
    Watch(*ad);
    std::vector<double> rewards;
    ad->Show([&](const Reward& r) { rewards.push_back(r.amount); });
    EXPECT_EQ(network->Shows(), std::vector<std::string>{adId});
    network->Present(adId);
    network->Pay(adId, {});
    network->EarnReward(adId, {"coins", 5});
    network->Dismiss(adId);
    ad->Show([&](const Reward& r) { rewards.push_back(r.amount); });  // a second show is refused
    Pump();
    // The refused show never reaches the network. Its error is queued like the other events, which
    // is why it comes after "dismissed" although Pump runs only once.
    EXPECT_EQ(network->Shows().size(), 1u);
    EXPECT_EQ(rewards, std::vector<double>{5});
    EXPECT_EQ(events, (std::vector<std::string>{"presented", "paid", "dismissed",
                                                "failed to present: The ad has already been shown."}));
}

TEST_F(DeliveredFullScreenAdTest, AppOpenLoadsInTheGivenOrientationAndReportsItsShow) {
    std::shared_ptr<AppOpenAd> ad;
    AppOpenAd::Load("ca-app-pub-3940256099942544/3419835294", ScreenOrientation::LandscapeLeft, {},
                    [&](auto delivered, auto error) {
                        EXPECT_FALSE(error.has_value());
                        ad = delivered;
                    });
    ASSERT_EQ(network->PendingLoads().size(), 1u);
    EXPECT_EQ(network->PendingLoads()[0].format, AdFormat::AppOpen);
    EXPECT_EQ(network->PendingLoads()[0].orientation, ScreenOrientation::LandscapeLeft);
    const std::string adId = network->Fill();
    Pump();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->Orientation(), ScreenOrientation::LandscapeLeft);
    Watch(*ad);
    ad->Show();
    // Reported in place of Present, so neither "presented" nor "dismissed" may appear in the list.
    network->FailToPresent(adId, "Another full-screen ad is being shown.");
    Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"failed to present: Another full-screen ad is being shown."}));
}

TEST_F(DeliveredFullScreenAdTest, DroppingOrDestroyingTheAdReleasesItAndSilencesIt) {
    std::shared_ptr<AppOpenAd> kept;
    std::string keptId;
    for (int i = 0; i < 2; ++i)
        AppOpenAd::Load("unit", ScreenOrientation::LandscapeLeft, {}, [&](auto ad, auto) {
            if (!kept) kept = ad;  // the second ad is not kept by anyone
        });
    keptId = network->Fill();
    // The completion's parameter is the last reference to this ad, so the ad is released as soon
    // as that call ends, within the Pump below.
    const std::string droppedId = network->Fill();
    Pump();
    EXPECT_TRUE(network->IsReleased(droppedId));
    EXPECT_FALSE(network->IsReleased(keptId));

    Watch(*kept);
    kept->Show();
    network->Present(keptId);
    // The "presented" report is still queued here. Destroy must release the ad at once and also
    // keep that report from reaching the handlers, even though kept still points to the object.
    kept->Destroy();
    EXPECT_TRUE(network->IsReleased(keptId));
    Pump();
    EXPECT_TRUE(events.empty());
}

TEST_F(DeliveredFullScreenAdTest, ADismissHandlerMayDropTheLastReferenceAndLoadAgain) {
    std::shared_ptr<RewardedInterstitialAd> ad;
    auto load = [&] { RewardedInterstitialAd::Load("unit", {}, [&](auto delivered, auto) { ad = delivered; }); };
    load();
    const std::string first = network->Fill();
    Pump();
    // The reset drops the test's reference to the very ad whose handler is running, and the
    // handler then goes on to use its captures. The dispatch therefore has to keep the running
    // handler alive until it returns.
    ad->Dismissed.Add([&] {
        ad.reset();
        load();
    });
    ad->Show(nullptr);
    network->Dismiss(first);
    Pump();
    // The load made in the handler is still unanswered, so ad stays null until the next Fill and
    // Pump.
    EXPECT_EQ(ad, nullptr);
    EXPECT_TRUE(network->IsReleased(first));
    network->Fill();
    Pump();
    EXPECT_NE(ad, nullptr);
}
