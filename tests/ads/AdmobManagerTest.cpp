/*
 * Runs the ads manager against scripted ad networks and checks what it requests, what it shows and
 * what it reports. A typical test starts the manager from a small JSON unit list, fills chosen
 * units so that they hold an ad, calls a show method and then compares the networks' lists of
 * loads and shows. The conditional show also announces its choice through a signal, which the
 * fixture collects in picks. Since those lists grow during a test, many checks compare a count
 * taken before the call with one taken after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "ads/AdsFixture.h"
#include "core/PrefKeysManager.h"
#include "core/PrefsStore.h"
#include "houseads/HouseAdFeedWriter.h"
#include "houseads/NewAd.h"
#include "houseads/NewAdTimer.h"
#include "houseads/NewCrypt.h"
#include "platform/crypto/SealedText.h"
#include "platform/engine/AwakeBatch.h"
#include "platform/engine/Find.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace {

// Records the conditional show's choices. The signal is static and outlives the test, and the
// subscribed lambda holds this fixture, so TearDown has to unsubscribe before the fixture goes
// away.
class AdmobManagerTest : public AdsFixture {
protected:
    void SetUp() override {
        pick_ = AdmobManager::OnConditionalShow.Subscribe([this](std::string kind) { picks.push_back(kind); });
    }
    void TearDown() override { AdmobManager::OnConditionalShow.Unsubscribe(pick_); }
    void RemoveAds() { PrefsStore::SetBool(TavriPlugins::PrefKeysManager::ADS_KEY, true); }

    std::vector<std::string> picks;

private:
    engine::Signal<std::string>::SubscriptionId pick_{};
};

// Expects exactly one load for each unit: a second would mean that two parts of the start-up asked
// for the same ad.
TEST_F(AdmobManagerTest, StartUpAsksForEveryDefaultUnitAndStartsTheVideoNetwork) {
    Start();
    RunFor(6);
    for (const char* unit : {"rw", "ri-main", "oa-main", "bn-main", "int-main"}) EXPECT_EQ(Loads(unit), 1) << unit;
    EXPECT_EQ(video->Initializations(), std::vector<std::string>{manager->rewardVideoGameId});
    EXPECT_NE(manager->requestsManager.get(), nullptr);
    // Requests must carry the child-directed tag, which is part of the global request
    // configuration and not of a single load.
    EXPECT_EQ(adsdk::MobileAds::GetRequestConfiguration().tagForChildDirectedTreatment,
              adsdk::RequestConfiguration::Tag::True);
}

// The same start as in the test above with the removal flag saved beforehand, so the units that
// differ are those the flag holds back. The video network is not initialised either.
TEST_F(AdmobManagerTest, WithAdsRemovedOnlyTheRewardedKindsStart) {
    RemoveAds();
    Start();
    RunFor(6);
    EXPECT_EQ(Loads("rw"), 1);
    EXPECT_EQ(Loads("ri-main"), 1);
    for (const char* unit : {"oa-main", "bn-main", "int-main"}) EXPECT_EQ(Loads(unit), 0) << unit;
    EXPECT_TRUE(video->Initializations().empty());
}

// Which shows ad removal suppresses: everything that grants nothing; rewarded shows that grant
// something still run.
TEST_F(AdmobManagerTest, AdRemovalSuppressesEveryShowThatGrantsNothing) {
    Start();
    RunFor(6);
    // Ads are loaded before RemoveAds is called. With units already holding an ad, a show that
    // does not happen is due to the flag and not to an empty unit.
    Fill("rw");
    Fill("ri-main");
    Fill("int-main");
    Fill("oa-main");
    // Left ready so that a suppressed show falling through to the video network would be noticed
    // below.
    video->SetReady(true);
    RemoveAds();
    // Both rewards are Coins, so the amount alone, 0 against 500, decides between the suppressed
    // and the running rows.
    const CustomReward nothing{CustomReward::Rewards::Coins, 0};
    const CustomReward coins{CustomReward::Rewards::Coins, 500};
    const struct {
        const char* name;
        std::function<void()> show;
        bool shows;
    } cases[] = {
        {"conditional show", [&] { manager->ShowRewardConditional(); }, false},
        {"interstitial", [&] { manager->ShowInterstitial(); }, false},
        {"interstitial by id", [&] { manager->ShowInterstitial("default"); }, false},
        {"app open", [&] { manager->ShowOpenApp(); }, false},
        {"resume", [&] { manager->OnApplicationPause(false); }, false},
        {"rewarded for nothing", [&] { manager->ShowRewardBasedVideo(nothing); }, false},
        {"rewarded interstitial for nothing", [&] { manager->ShowRewardedInterstitial(nothing); }, false},
        {"rewarded only, for nothing", [&] { manager->ShowRewardedAdsOnly(nothing); }, false},
        {"rewarded for 500", [&] { manager->ShowRewardBasedVideo(coins); }, true},
        {"rewarded interstitial for 500", [&] { manager->ShowRewardedInterstitial(coins); }, true},
    };
    for (const auto& c : cases) {
        // Shows pile up over the rows, so each row is judged by growth during its own call.
        const std::size_t before = network->Shows().size();
        c.show();
        EXPECT_EQ(network->Shows().size() > before, c.shows) << c.name;
    }
    EXPECT_TRUE(video->Shows().empty());
    // Of the ten rows only the conditional show announces a choice, and it does so even when
    // suppressed, giving the reason.
    EXPECT_EQ(picks, std::vector<std::string>{"nothing (ads removed)"});

    manager->ShowBanner("default");
    manager->ShowRectBanner("rect-1", false, {}, "leftbnr");
    // A banner asked for after the removal must not even be registered as a unit, let alone
    // loaded.
    for (const auto& unit : manager->BannerADS) EXPECT_NE(unit->ID, "leftbnr");
}

// Three interstitial units at positions 0, 1 and 2 and one of each other kind; each row loads
// some of them and the conditional show must take the first that is ready.
TEST_F(AdmobManagerTest, TheConditionalShowTakesTheFirstReadyAdDownToTheHouseAd) {
    const char* kThree = R"({
      "interstitials": [{"id": "default", "ad_unit_id": "int-a"}, {"id": "second", "ad_unit_id": "int-b"},
                        {"id": "third", "ad_unit_id": "int-c"}],
      "rewarded": {"ad_unit_id": "rw"},
      "rewarded_interstitials": [{"id": "default", "ad_unit_id": "ri-main"}]
    })";
    const struct {
        const char* name;
        std::vector<std::string> filled;
        bool videoReady;
        std::string picked;
        std::string shownUnit;  // the ad-unit id shown, or "" when nothing of the ad SDK shows
    } cases[] = {
        {"position 0 first", {"int-a", "int-c", "rw"}, true, "interstitial", "int-a"},
        {"only position 2", {"int-c"}, true, "interstitial", "int-c"},
        {"position 1 before 2", {"int-b", "int-c"}, false, "interstitial", "int-b"},
        {"no interstitial: rewarded", {"rw", "ri-main"}, true, "rewarded", "rw"},
        {"then the rewarded interstitial", {"ri-main"}, true, "rewarded interstitial", "ri-main"},
        {"then the video network", {}, true, "rewarded video network", ""},
        {"nothing ready: the house ad", {}, false, "nothing (no house ad)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(kThree);
        // The start-up is not relied on for these two ids; they are requested here so that the
        // rows can fill them.
        manager->RequestInterstitial("second");
        manager->RequestInterstitial("third");
        for (const std::string& unit : c.filled) Fill(unit);
        video->SetReady(c.videoReady);
        // The video network is kept from row to row while the ad network is replaced, so its count
        // has to be taken afresh each time.
        const std::size_t videoShows = video->Shows().size();
        const std::size_t adShows = network->Shows().size();
        // Drops what the start and the loads left behind, so the checks below see this call alone.
        picks.clear();
        logged.clear();

        manager->ShowRewardConditional();
        RunFrames(1);
        EXPECT_EQ(picks, std::vector<std::string>{c.picked});
        // Stops the test on a mismatch, because LastShown below needs a show to look at. In the
        // first row three units are filled, yet the count rises by one and the unit shown is
        // int-a.
        ASSERT_EQ(network->Shows().size(), adShows + (c.shownUnit.empty() ? 0 : 1));
        if (!c.shownUnit.empty()) {
            EXPECT_EQ(unitOf[network->LastShown()], c.shownUnit);
        }
        // Compares two truths, so it also fails when the video network shows in a row that should
        // not reach it.
        EXPECT_EQ(video->Shows().size() > videoShows, c.picked == "rewarded video network");
        EXPECT_EQ(Logged("No house ad is available to show"), c.picked == "nothing (no house ad)");

        // Next row on a fresh manager and a fresh network.
        engine::Object::DestroyImmediate(manager->gameObject());
        // Without a new network, ads filled for this row could still be ready in the next and win
        // over the expected one.
        network = std::make_shared<adsdk::ScriptedAdNetwork>();
        adsdk::AdNetwork::Install(network);
    }
}

// Two units may share an id. A show by id goes through all of them, while the rewarded
// interstitial called without an id looks at the first "default" unit and stops there.
TEST_F(AdmobManagerTest, ShowsByIdTakeEveryLoadedUnitExceptTheRewardedInterstitialsFirstDefault) {
    Start(R"({
      "interstitials": [{"id": "default", "ad_unit_id": "int-a"}, {"id": "default", "ad_unit_id": "int-b"}],
      "rewarded_interstitials": [{"id": "default", "ad_unit_id": "ri-a"}, {"id": "default", "ad_unit_id": "ri-b"}]
    })");
    Fill("int-a");
    Fill("int-b");
    manager->ShowInterstitial();
    EXPECT_EQ(network->Shows().size(), 2u) << "every loaded unit of the id";

    // With ri-a empty and ri-b full, the call without an id returns 0 and shows nothing, and the
    // call by id finds ri-b.
    Fill("ri-b");  // only the second "default" holds an ad
    EXPECT_EQ(manager->ShowRewardedInterstitial({CustomReward::Rewards::Coins, 10}), 0u) << "nothing went on screen";
    EXPECT_EQ(network->Shows().size(), 2u) << "only the first default unit is asked";
    // The reward is stored although nothing was shown, so Reward alone does not tell that an ad
    // ran.
    EXPECT_EQ(manager->Reward.RewardAmount, 10);
    EXPECT_NE(manager->ShowRewardedInterstitial("default", {CustomReward::Rewards::Coins, 20}), 0u);
    EXPECT_EQ(network->Shows().size(), 3u);
    EXPECT_EQ(unitOf[Shown()], "ri-b");
}

// No rewarded unit is filled here, so the request falls to the video network. The reward is
// reported within the call itself, with no frame run in between.
TEST_F(AdmobManagerTest, RewardedOnlyFallingToTheVideoNetworkReportsAtOnceAndEndsAppOpenAds) {
    Start();
    RunFor(6);
    Fill("oa-main");
    video->SetReady(true);
    int reports = 0;
    manager->onUserRewarded.AddListener([&] { ++reports; });
    manager->ShowRewardedAdsOnly({CustomReward::Rewards::Coins, 100});
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(video->Shows().size(), 1u);
    // The app-open unit was filled earlier and still gives no show, neither on request nor on
    // resume, once the video network has been used.
    const std::size_t shows = network->Shows().size();
    manager->ShowOpenApp();
    manager->OnApplicationPause(false);
    EXPECT_EQ(network->Shows().size(), shows);
}

// The window's pause and resume reach the manager as the engine's application pause: coming back
// shows the app-open ad that waits, going away shows nothing.
TEST_F(AdmobManagerTest, TheEnginesResumeShowsTheWaitingAppOpenAd) {
    Start();
    // Keeps the start-up from using the app-open ad, so that it is still waiting when the resume
    // comes.
    manager->ShowOpenAppOnStart = false;
    RunFor(6);
    Fill("oa-main");
    RunFrames(2);
    const std::size_t before = network->Shows().size();
    engine.SendApplicationPause(true);
    // Going away must leave the ad unused; the resume below then accounts for exactly one show.
    EXPECT_EQ(network->Shows().size(), before);
    engine.SendApplicationPause(false);
    EXPECT_EQ(network->Shows().size(), before + 1);
}

// The kind is printed as the enum spells it, and whole amounts carry no decimals: 3500 stays
// "3500" while 2.5 keeps its fraction. The space before the first line break is part of the
// expected text.
TEST_F(AdmobManagerTest, TheRewardSummaryNamesTheKindAndTheAmountInItsShortestForm) {
    Start();
    manager->rewardDetailsText = ui::Widgets::MakeText(nullptr, "Details");
    const struct {
        CustomReward reward;
        const char* text;
    } cases[] = {
        {{CustomReward::Rewards::Money, 3500}, "Rewarded With \nMoney\n3500"},
        {{CustomReward::Rewards::Coins, 500}, "Rewarded With \nCoins\n500"},
        {{CustomReward::Rewards::Experiance, 2.5}, "Rewarded With \nExperiance\n2.5"},
    };
    for (const auto& c : cases) {
        manager->Reward = c.reward;
        // Called directly, so the text depends on the stored Reward and no ad has to be shown.
        manager->UserEarnedRewardCallback();
        EXPECT_EQ(manager->rewardDetailsText->text, c.text);
    }
}

// Start has already created one scheduler, and calling StartAds again adds another without
// removing the first. The manager's handle must point to the later one.
TEST_F(AdmobManagerTest, StartingTwiceLeavesTwoSchedulersAndTheNewestInCharge) {
    Start();
    manager->StartAds();
    const auto schedulers = manager->gameObject()->GetComponents<RequestsManager>();
    // Has to stop the test on a mismatch, since the next line reads index 1.
    ASSERT_EQ(schedulers.size(), 2u);
    EXPECT_EQ(manager->requestsManager.get(), schedulers[1]);
}

// Building the same content again must leave the first manager as the instance. The load count
// shows that the copy went away before it asked for an ad.
TEST_F(AdmobManagerTest, ASecondManagerFromASceneOpenedAgainRemovesItself) {
    Start();
    AdmobManager* first = manager;
    {
        // The batch ends with this block, so it is closed before the frames below run.
        engine::AwakeBatch batch;
        scenes::AdsManagerBuilder::Build(scenes::AdsContent::Parse(kUnits, "test"));
    }
    RunFrames(2);
    EXPECT_EQ(engine::FindObjectsOfType<AdmobManager>().size(), 1u);
    EXPECT_EQ(AdmobManager::Instance(), first);
    EXPECT_EQ(Loads("rw"), 1) << "the copy started nothing";
}

TEST_F(AdmobManagerTest, InTestModeEveryRequestUsesThePublishedTestUnitOfItsKind) {
    std::string content = kUnits;
    // Position 1 is just past the opening brace, and the inserted member brings its own trailing
    // comma, so the rest of the JSON stays valid.
    content.insert(1, R"("test_mode": true,)");
    Start(content);
    RunFor(6);
    Fail("ca-app-pub-3940256099942544/1033173712");  // the interstitial's alternates ask too
    RunFor(6);
    // These are the public sample unit ids of the ad SDK, one for each format the manager
    // requests.
    const std::map<adsdk::AdFormat, std::string> published = {
        {adsdk::AdFormat::Banner, "ca-app-pub-3940256099942544/6300978111"},
        {adsdk::AdFormat::Interstitial, "ca-app-pub-3940256099942544/1033173712"},
        {adsdk::AdFormat::Rewarded, "ca-app-pub-3940256099942544/5224354917"},
        {adsdk::AdFormat::RewardedInterstitial, "ca-app-pub-3940256099942544/5354046379"},
        {adsdk::AdFormat::AppOpen, "ca-app-pub-3940256099942544/3419835294"},
    };
    std::set<adsdk::AdFormat> seen;
    for (const auto& load : network->Loads()) {
        // A format missing from the table makes at() throw, so a new kind of request cannot pass
        // unnoticed.
        EXPECT_EQ(load.adUnitId, published.at(load.format)) << adsdk::FormatName(load.format);
        seen.insert(load.format);
    }
    // Guards the loop above, which would also pass if some formats had made no request at all.
    EXPECT_EQ(seen.size(), published.size());
    // Counts the first interstitial request together with those made after the failure.
    EXPECT_GE(Loads("ca-app-pub-3940256099942544/1033173712"), 3);
}

TEST_F(AdmobManagerTest, AProtectedIdIsDecryptedBeforeTheRequestAndABrokenOneAbandonsIt) {
    // Made with `brimvale-tool protect` and the shipped pass phrase.
    const std::string sealed =
        "l2MC3zQAWDEHFqSsjQ6/"
        "GcDdk1ko8hhU9dGOtjRgBEMn3B1k+37chcJ3Iff5sV29l8VhdhbiHA91MVJVa6tsn4bzhKSABLq1l8OEQw4KkMEgV6iM"
        "WwfmJllSHCL1zBWFkA58/bmm7EhT48FHCUN4DtTAxInfK8wo6qRQP/pAiWc=";
    const std::string broken(64, 'A');  // Base64, but no record
    // Both units share the id "default" and differ in the protected text alone. Base64 holds no
    // character that JSON needs escaped, so the texts can be joined in directly.
    Start(R"({"interstitials": [{"id": "default", "ad_unit_id": ")" + sealed + R"("},
                                {"id": "default", "ad_unit_id": ")" +
          broken + R"("}]})");
    // One load for two units: the broken one made no request and did not stop the other. The check
    // must hold before index 0 is read.
    ASSERT_EQ(network->Loads().size(), 1u);
    EXPECT_EQ(network->Loads()[0].adUnitId, "ca-app-pub-5283769140132519/2202000001");
    // The abandoned unit is left without an ad object, and the log names it by its id, not by the
    // unreadable text.
    EXPECT_FALSE(Interstitial(1)->interstitial);
    EXPECT_TRUE(Logged("Ad unit default: its ad-unit id cannot be decrypted; request abandoned"));
}

// Follows the last resort of the conditional show twice, first with no house ad at hand and then
// with one, on the same manager and layer.
TEST_F(AdmobManagerTest, WithNothingReadyTheFeedsFullScreenHouseAdIsShown) {
    Start();
    video->SetReady(false);
    NewAd* houseAds = nullptr;
    {
        engine::AwakeBatch batch;
        houseAds = engine::GameObject::Create("HouseAds")->AddComponent<NewAd>();
        houseAds->fileUrl = "no feed in this test";
    }
    auto* layer = engine::GameObject::Create("Layer")->AddComponent<ui::Canvas>();
    // Starts shut, so that finding it enabled later proves the show opened it.
    layer->SetEnabled(false);
    houseAds->fullscreenCanvas = layer;
    engine::GameObject* close = engine::GameObject::Create("Close");
    close->AddComponent<ui::Button>();
    // The countdown gets its label and close button by hand, as no scene is loaded to connect
    // them.
    auto* countdown = engine::GameObject::Create("Countdown")->AddComponent<NewAdTimer>();
    countdown->timeText = countdown->gameObject()->AddComponent<ui::Text>();
    countdown->adCloseBtn = close;
    RunFrames(1);

    // The feed gave nothing: the layer stays shut.
    manager->ShowRewardConditional();
    EXPECT_EQ(picks, std::vector<std::string>{"nothing (no house ad)"});
    EXPECT_FALSE(layer->enabled());

    // Fixed salt and iv values make the sealed id the same on each run.
    const std::vector<std::uint8_t> salt(32, 3), iv(32, 4);
    const std::string id = crypto::SealedText::Seal("com.brimvale.rally", NewCrypt::myepcode(), salt, iv);
    // Hands a feed entry straight to the reader in place of a download. The id is sealed with the
    // pass phrase from NewCrypt, and the picture is a small 8 by 4 PNG.
    houseAds->DecryptAndProceed(HouseAdFeedWriter::EntryText("#FS", render::Texture2D(8, 4).EncodeToPNG(), id));
    // Clears the earlier "nothing" entry, so the next comparison holds the second choice alone.
    picks.clear();
    manager->ShowRewardConditional();
    EXPECT_EQ(picks, std::vector<std::string>{"house ad"});
    EXPECT_TRUE(layer->enabled());
    // Nothing in this test starts the countdown directly, so it runs only as a result of the show.
    EXPECT_TRUE(countdown->timerIsRunning);
}

}  // namespace
