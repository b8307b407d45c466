/*
 * Tests how the ad settings are read from JSON and whether the shipped ones fit the simulated
 * network. The first two tests pass text straight to Parse, one with a valid file of every kind of
 * unit and one with a table of broken files. The last loads the shipped file, gathers its unit ids
 * and looks each one up, once opened, in the network's own settings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "core/SMID.h"
#include "platform/app/Assets.h"
#include "scenes/content/AdsContent.h"

using scenes::AdsContent;

namespace {

// The text leaves some fields out, so the expectations cover defaults as well as values that were
// given.
TEST(AdsContentTest, ReadsEveryKindWithItsAlternatesAndTheVideoNetwork) {
    const AdsContent c = AdsContent::Parse(R"({
      "test_mode": true, "show_open_app_on_start": false,
      "reward_video": {"game_id": "1234567", "placement": "video2", "fill_rate": 0.5, "show_seconds": 12},
      "banners": [{"id": "default", "ad_unit_id": "b", "size": "Tablets_IAB_Banner_468x60", "x": 10, "y": 20, "delay": 2,
                   "alternates": [{"ad_unit_id": "b1"}, {"ad_unit_id": "b2", "position": "Center"}]}],
      "interstitials": [{"ad_unit_id": "i", "alternates": ["i1", "i2"]}],
      "rewarded": {"ad_unit_id": "r"},
      "rewarded_interstitials": [{"id": "default", "ad_unit_id": "ri"}],
      "app_open": [{"id": "default", "ad_unit_id": "o", "alternates": ["o1"]}],
      "rect_banners": [{"screen": "coins", "id": "coinsrect", "ad_unit_id": "rb", "size": "Tablets_IAB_MRect_300x250"}]
    })",
                                           "test");
    ASSERT_TRUE(c.ok()) << c.error();
    EXPECT_TRUE(c.testMode);
    EXPECT_FALSE(c.showOpenAppOnStart);
    EXPECT_EQ(c.videoGameId, "1234567");
    EXPECT_EQ(c.videoPlacement, "video2");
    EXPECT_EQ(c.video.fillRate, 0.5);
    EXPECT_EQ(c.video.showSeconds, 12);
    ASSERT_EQ(c.banners.size(), 1u);
    const AdsContent::Banner& b = c.banners[0];
    EXPECT_EQ(b.settings.AdType, BannerSettings::BannerAdType::Tablets_IAB_Banner_468x60);
    // The banner gives x and y instead of a named position, which switches it to numerical
    // placement.
    EXPECT_TRUE(b.settings.UseNumerical);
    EXPECT_EQ(b.settings.ManualY, 20);
    EXPECT_EQ(b.settings.Delay, 2.0f);
    ASSERT_EQ(b.alternates.size(), 2u);
    // An alternate with nothing but an id takes over the main banner's settings; the second one
    // names a position and so gets settings of its own.
    EXPECT_TRUE(b.alternates[0].useMainSettings);
    EXPECT_FALSE(b.alternates[1].useMainSettings);
    EXPECT_EQ(b.alternates[1].settings.BannerPosition, adsdk::AdPosition::Center);
    ASSERT_EQ(c.interstitials.size(), 1u);
    // The interstitial in the text has no id, so this is the default.
    EXPECT_EQ(c.interstitials[0].id, "default");
    EXPECT_EQ(c.interstitials[0].alternates, (std::vector<std::string>{"i1", "i2"}));
    EXPECT_EQ(c.rewardedAdUnitId, "r");
    EXPECT_EQ(c.appOpen[0].alternates.size(), 1u);
    EXPECT_EQ(c.rectBanners[0].screen, "coins");
    // Not set in the text either: a rect banner hides the default banner unless told otherwise.
    EXPECT_TRUE(c.rectBanners[0].hideDefault);
}

TEST(AdsContentTest, AProblemRejectsTheFileAndNamesTheField) {
    const struct {
        const char* json;
        const char* says;
    } cases[] = {
        {R"({"banners": [{"id": "default"}]})", "banners[0].ad_unit_id is missing"},
        {R"({"banners": [{"ad_unit_id": "b", "size": "Huge"}]})", "banners[0].size must be one of"},
        {R"({"interstitials": [{"ad_unit_id": "i", "alternates": ["i1", ""]}]})",
         "interstitials[0].alternates[1] must be"},
        {R"({"reward_video": {"game_id": "12"}})", "reward_video.game_id must be 7 digits"},
        {R"({"reward_video": {"fill_rate": 2}})", "reward_video.fill_rate must be a number from 0 to 1"},
        {R"({"rect_banners": [{"screen": "map", "id": "r", "ad_unit_id": "x"}]})",
         "rect_banners[0].screen must be one of"},
        {R"({"rewarded": "r"})", "rewarded must be an object"},
        {R"([1, 2])", "must be an object"},
        {R"({"banners": [)", "ads.json:1:14: syntax error"},
    };
    for (const auto& c : cases) {
        const AdsContent content = AdsContent::Parse(c.json, "ads.json");
        EXPECT_FALSE(content.ok()) << c.json;
        EXPECT_NE(content.error().find(c.says), std::string::npos) << content.error();
        EXPECT_NE(content.error().find("ads.json"), std::string::npos) << content.error();
        // A rejected file must leave nothing half read: the banner with the size "Huge" has a
        // valid id, yet it may not appear in the list.
        EXPECT_TRUE(content.banners.empty() && content.interstitials.empty() && content.rewardedAdUnitId.empty());
    }
}

// The shipped units: every protected id opens with the shipped pass phrase, and the simulated
// network has a behaviour of its own for each, so alternates and fallbacks really happen.
TEST(AdsContentTest, TheShippedUnitsDecryptAndTheNetworkConfiguresEachOfThem) {
    const AdsContent c = AdsContent::Load(AdsContent::DefaultFile());
    ASSERT_TRUE(c.ok()) << c.error();
    // A vector and not a set, so that an id used twice is still there twice when the sizes are
    // compared at the end.
    std::vector<std::string> ids = {c.rewardedAdUnitId};
    for (const auto& b : c.banners) {
        ids.push_back(b.adUnitId);
        for (const auto& a : b.alternates) ids.push_back(a.adUnitId);
    }
    // These three lists hold the same type of unit, with alternates as plain ids, so one loop over
    // pointers serves them all without copying.
    for (const auto* list : {&c.interstitials, &c.rewardedInterstitials, &c.appOpen})
        for (const auto& u : *list) {
            ids.push_back(u.adUnitId);
            ids.insert(ids.end(), u.alternates.begin(), u.alternates.end());
        }
    for (const auto& r : c.rectBanners) ids.push_back(r.adUnitId);

    std::ifstream in(app::Assets::Path("content/ad_network.json"));
    const nlohmann::json network = nlohmann::json::parse(in);
    std::set<std::string> plain;
    for (const std::string& id : ids) {
        // rfind with position 0 can match only at the very start, so this is a prefix test. The
        // stored id must not begin with the readable prefix, and the opened one must.
        EXPECT_NE(id.rfind("ca-app-pub-", 0), 0u) << "shipped ids are protected";
        const std::string open = SMID::DX(id);
        EXPECT_EQ(open.rfind("ca-app-pub-", 0), 0u) << open;
        EXPECT_TRUE(network["units"].contains(open)) << open;
        plain.insert(open);
    }
    // The set drops repeats, so two units that open to the same id would leave it smaller than the
    // list.
    EXPECT_EQ(plain.size(), ids.size()) << "every unit has an id of its own";
}

}  // namespace
