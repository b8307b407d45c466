/*
 * Follows banner ads from the load request to their destruction, against a network whose answers
 * the tests give by hand. Fill, Fail, Present and Dismiss act as the network, and the banner's
 * events reach their handlers only when Pump runs. Being loaded and being on screen are separate
 * states: Hide and Show change the second without touching the first. Each test compares the whole
 * list of events, so an extra or misplaced one fails it too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedNetworkFixture.h"
#include "platform/adsdk/BannerView.h"

using namespace adsdk;

namespace {

class BannerViewTest : public ScriptedNetworkFixture {
protected:
    // The handlers write to the fixture's own list, so attach them before the load whose events
    // matter. They capture the fixture, which outlives the banners created inside a test.
    void Watch(BannerView& banner) {
        banner.Loaded.Add([this] { events.push_back("loaded"); });
        banner.FailedToLoad.Add([this](const AdError& e) { events.push_back("failed: " + e.GetMessage()); });
        banner.Opening.Add([this] { events.push_back("opening"); });
        banner.Closed.Add([this] { events.push_back("closed"); });
    }
    std::vector<std::string> events;
};

}  // namespace

TEST_F(BannerViewTest, LoadCarriesUnitSizeRequestAndTheGlobalConfiguration) {
    RequestConfiguration config;
    config.tagForChildDirectedTreatment = RequestConfiguration::Tag::True;
    config.testDeviceIds = {"device-1"};
    config.maxAdContentRating = RequestConfiguration::ContentRating::PG;
    // The configuration is global and set before the loads, and it travels with the request, as
    // the check on loads[0] shows.
    MobileAds::SetRequestConfiguration(config);
    EXPECT_EQ(MobileAds::GetRequestConfiguration(), config);

    BannerView anchored("ca-app-pub-3940256099942544/6300978111", AdSize::MediumRectangle(), AdPosition::BottomRight);
    // A banner is placed either by a named position or by coordinates, and the one that was not
    // given stays empty.
    BannerView placed("unit-2", AdSize::Smart(), 10, 20);
    EXPECT_EQ(anchored.Position(), AdPosition::BottomRight);
    EXPECT_FALSE(anchored.Coordinates().has_value());
    EXPECT_EQ(placed.Coordinates(), std::make_pair(10, 20));
    EXPECT_FALSE(placed.Position().has_value());

    AdRequest request;
    request.keywords = {"cars"};
    anchored.LoadAd(request);
    placed.LoadAd({});
    const auto loads = network->Loads();
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].format, AdFormat::Banner);
    EXPECT_EQ(loads[0].adUnitId, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(loads[0].size, AdSize::MediumRectangle());
    EXPECT_EQ(loads[0].request.keywords, std::vector<std::string>{"cars"});
    EXPECT_EQ(loads[0].configuration, config);
    EXPECT_EQ(loads[1].size, AdSize::Smart());
    // Each load needs its own id, because that is how an answer finds the request it belongs to.
    EXPECT_NE(loads[0].id, loads[1].id);
}

TEST_F(BannerViewTest, OneNotificationPerLoadAndTheAdIsOnScreenUnlessHidden) {
    BannerView banner("unit", AdSize::Banner(), AdPosition::Top);
    Watch(banner);
    banner.LoadAd({});
    banner.LoadAd({});
    // Two loads are waiting at once. One gets the failure and the other the ad, and the events
    // arrive in the order in which the network answered.
    network->Fail("No fill.");
    const std::string adId = network->Fill();
    EXPECT_TRUE(events.empty());  // nothing before the frame loop drains the queue
    Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"failed: No fill.", "loaded"}));
    EXPECT_EQ(banner.CurrentAdId(), adId);
    EXPECT_TRUE(banner.IsOnScreen());
    banner.Hide();
    EXPECT_FALSE(banner.IsOnScreen());
    // Showing again needs no new load, since the ad stayed with the banner while it was hidden.
    banner.Show();
    EXPECT_TRUE(banner.IsOnScreen());
}

TEST_F(BannerViewTest, HiddenBeforeItLoadsStaysHiddenAndAReloadReplacesTheAd) {
    BannerView banner("unit", AdSize::Leaderboard(), AdPosition::Center);
    // Hiding is remembered although there is no ad yet, so the ad that arrives later is loaded but
    // not displayed.
    banner.Hide();
    banner.LoadAd({});
    const std::string first = network->Fill();
    Pump();
    EXPECT_TRUE(banner.IsLoaded());
    EXPECT_FALSE(banner.IsOnScreen());
    banner.LoadAd({});
    const std::string second = network->Fill();
    Pump();
    EXPECT_EQ(banner.CurrentAdId(), second);
    // The replaced ad goes back to the network, or every reload would leave one more ad held
    // there.
    EXPECT_TRUE(network->IsReleased(first));
    EXPECT_FALSE(network->IsReleased(second));
}

TEST_F(BannerViewTest, OpeningAndClosedFollowThePlayersTap) {
    BannerView banner("unit", AdSize::FullBanner(), AdPosition::TopLeft);
    Watch(banner);
    banner.LoadAd({});
    const std::string adId = network->Fill();
    Pump();
    network->Present(adId);
    network->Dismiss(adId);
    Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(BannerViewTest, DestroyedBannerRaisesNothingMoreAndReleasesItsAd) {
    auto banner = std::make_unique<BannerView>("unit", AdSize::Banner(), AdPosition::Bottom);
    Watch(*banner);
    banner->LoadAd({});
    const std::string adId = network->Fill();
    // This second load is left unanswered on purpose, so that its answer can arrive after the
    // destroy.
    banner->LoadAd({});
    Pump();
    network->Present(adId);  // queued before the destroy
    banner->Destroy();
    // The release happens inside Destroy itself, with no Pump needed. The "opening" event queued
    // before it must still be dropped, although it was reported while the banner was alive.
    EXPECT_TRUE(network->IsReleased(adId));
    EXPECT_FALSE(banner->IsOnScreen());
    network->Fill();  // the second load answers after the destroy
    Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
    // Loading after Destroy does nothing: the network still counts the two earlier loads.
    banner->LoadAd({});
    EXPECT_EQ(network->Loads().size(), 2u);
    // Deleting a banner that was already destroyed has to work as well, and the last Pump would
    // run anything still queued for it.
    banner.reset();
    Pump();
}
