/*
 * Exercises how an earned ad reward reaches the player's stored prefs, both through standalone
 * triggers and through scene buttons. A test wires up a component, then either presses it and
 * plays out the scripted ad, or reports a reward straight to the manager, and reads the result
 * back from the prefs. Scripted ad and video networks stand in for real ones, so a test decides
 * which ads are ready and how each show ends. Tests that loop over cases build a manager per round
 * and destroy it at the end, since listeners and loaded ads would otherwise carry over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ads/AdsFixture.h"
#include "ads/GetRewards.h"
#include "ads/SceneButtonsManager.h"
#include "core/PrefKeysManager.h"
#include "core/PrefsStore.h"
#include "platform/ui/Button.h"

namespace {

class RewardTriggersTest : public AdsFixture {
protected:
    // Gives each trigger its own prefs key, so a test can tell from the stored amounts which
    // triggers granted.
    GetRewards* Trigger(CustomReward reward, const std::string& key) {
        auto* trigger = Make("Trigger")->AddComponent<GetRewards>();
        trigger->Reward = reward;
        trigger->AddToPrefs = true;
        trigger->PrefsKey = key;
        return trigger;
    }
    // Skips the ad altogether: the manager's current reward is set first because the callback
    // takes no arguments and has to find it there.
    void Report(CustomReward reward) {
        manager->Reward = reward;
        manager->UserEarnedRewardCallback();
    }
    // A key that was never written reads as 0, so 0 stands for "no grant" in these tests.
    static int Stored(const std::string& key) { return PrefsStore::GetInt(key, 0); }
};

TEST_F(RewardTriggersTest, OnlyEnabledTriggersWhoseRewardMatchesGrant) {
    Start();
    // Both the kind and the amount must match: a and b do, c differs in amount, d in kind, and e
    // matches but is disabled.
    GetRewards* a = Trigger({CustomReward::Rewards::Coins, 100}, "a");
    Trigger({CustomReward::Rewards::Coins, 100}, "b");
    Trigger({CustomReward::Rewards::Coins, 50}, "c");
    Trigger({CustomReward::Rewards::Cans, 100}, "d");
    GetRewards* off = Trigger({CustomReward::Rewards::Coins, 100}, "e");
    off->SetEnabled(false);
    Report({CustomReward::Rewards::Coins, 100});
    EXPECT_EQ(Stored("a"), 100);
    EXPECT_EQ(Stored("b"), 100);
    EXPECT_EQ(Stored("c"), 0);
    EXPECT_EQ(Stored("d"), 0);
    EXPECT_EQ(Stored("e"), 0);
    // This time the whole object goes inactive, not just the component. The same report then takes
    // b from 100 to 200, which also shows that grants add to the stored amount.
    a->gameObject()->SetActive(false);
    Report({CustomReward::Rewards::Coins, 100});
    EXPECT_EQ(Stored("a"), 100) << "a hidden screen's trigger hears nothing";
    EXPECT_EQ(Stored("b"), 200);
}

TEST_F(RewardTriggersTest, AGrantIsStoredBeforeOnRewardedIsRaised) {
    Start();
    PrefsStore::SetInt("Coins", 40);
    GetRewards* trigger = Trigger({CustomReward::Rewards::Coins, 250}, "Coins");
    int seen = -1;
    // Reads the pref from inside the event: 290 is 40 + 250, while 40 would mean the event came
    // before the store and -1 that it was not raised.
    trigger->OnRewarded.AddListener([&] { seen = Stored("Coins"); });
    Report({CustomReward::Rewards::Coins, 250});
    EXPECT_EQ(seen, 290);
}

TEST_F(RewardTriggersTest, TheButtonTakesTheFirstReadyRewardedAd) {
    // Each row takes away the source that won the row before, so the order of preference shows one
    // step at a time.
    const struct {
        const char* name;
        std::vector<std::string> filled;
        bool videoReady;
        const char* shown;  // the ad-unit id, "video" for the video network, "" for nothing
    } cases[] = {
        {"rewarded first", {"rw", "ri-main"}, true, "rw"},
        {"then the rewarded interstitial", {"ri-main"}, true, "ri-main"},
        {"then the video network", {}, true, "video"},
        {"nothing ready", {}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        for (const std::string& unit : c.filled) Fill(unit);
        video->SetReady(c.videoReady);
        GetRewards* trigger = Trigger({CustomReward::Rewards::Cans, 1}, "cans");
        engine::GameObject* notice = Make("NoAd");
        notice->SetActive(false);
        trigger->Notification = notice;
        // Counts taken just before the press, so only what this press adds is judged.
        const std::size_t ads = network->Shows().size(), videos = video->Shows().size();

        trigger->ShowRewardedAd();
        const std::string shown(c.shown);
        EXPECT_EQ(network->Shows().size() > ads, shown != "video" && !shown.empty());
        // Without a new show there is no ad of this round to look up, so the unit is compared only
        // when one was added.
        if (network->Shows().size() > ads) {
            EXPECT_EQ(unitOf[network->LastShown()], shown);
        }
        EXPECT_EQ(video->Shows().size() > videos, shown == "video");
        if (shown == "video") {
            EXPECT_EQ(video->Shows().back(), manager->rewardVideoPlacement);
        }
        // The notice starts hidden and may appear only in the row where nothing is ready.
        EXPECT_EQ(notice->activeSelf(), shown.empty());
        // The first round fills ri-main without showing it. A new manager and network keep such
        // leftovers out of the next row, which depends on exactly what it fills.
        engine::Object::DestroyImmediate(manager->gameObject());
        network = std::make_shared<adsdk::ScriptedAdNetwork>();
        adsdk::AdNetwork::Install(network);
    }
}

TEST_F(RewardTriggersTest, ASkippedVideoNetworkAdStillGrantsOnTheMainLoop) {
    Start();
    video->SetReady(true);
    GetRewards* trigger = Trigger({CustomReward::Rewards::Cans, 1}, "cans");
    trigger->ShowRewardedAd();
    ASSERT_TRUE(video->Start());
    ASSERT_TRUE(video->Complete(rewardvideo::ShowCompletionState::Skipped));
    EXPECT_EQ(Stored("cans"), 0) << "not before the main loop runs";
    // Completing the show only queues the grant; one frame has to run before it reaches the prefs.
    RunFrames(1);
    EXPECT_EQ(Stored("cans"), 1);
}

TEST_F(RewardTriggersTest, WithNothingReadyAndNoNoticeTheButtonDoesNothing) {
    Start();
    // Notification stays unset, so the press must cope with having no object to activate.
    GetRewards* trigger = Trigger({CustomReward::Rewards::Cans, 1}, "cans");
    trigger->ShowRewardedAd();
    EXPECT_TRUE(network->Shows().empty());
    EXPECT_TRUE(video->Shows().empty());
}

// A rewarded scene button grants once per press: its listener goes with the reward, and also
// when the show ends without one, so later rewards from anywhere grant it nothing.
class SceneButtonsTest : public RewardTriggersTest {
protected:
    ui::Button* button = nullptr;
    SceneButtonsManager* buttons = nullptr;

    // The entry has to be in the list before the frame runs, because the manager attaches the
    // click action in its start.
    void Wire(SceneButtonsManager::AdsTypes type, CustomReward reward) {
        button = Make("Watch")->AddComponent<ui::Button>();
        buttons = Make("SceneButtons")->AddComponent<SceneButtonsManager>();
        SceneButtonsManager::SceneButtons entry;
        entry.button = button;
        entry.AdType = type;
        entry.Reward = reward;
        entry.OnRewarded->AddToPrefs = true;
        entry.OnRewarded->PrefsKey = "Coins";
        buttons->sceneButtons.push_back(entry);
        RunFrames(1);  // its start attaches the action
    }
};

TEST_F(SceneButtonsTest, ARewardedPressGrantsOnceAndLaterRewardsGrantNothing) {
    const struct {
        SceneButtonsManager::AdsTypes type;
        const char* unit;
    } kinds[] = {{SceneButtonsManager::AdsTypes::Rewarded, "rw"},
                 {SceneButtonsManager::AdsTypes::RewardedInterstitial, "ri-main"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.unit);
        Start();
        // Prefs outlive the manager, so the 100 granted in the first round is cleared here.
        PrefsStore::SetInt("Coins", 0);
        Wire(kind.type, {CustomReward::Rewards::Coins, 100});
        Fill(kind.unit);
        button->Click();
        const std::string ad = Shown();
        // Only the rewarded unit gets an explicit reward from the network; the rewarded
        // interstitial is expected to grant on its dismissal alone.
        if (kind.type == SceneButtonsManager::AdsTypes::Rewarded) network->EarnReward(ad);
        Dismiss(ad);
        EXPECT_EQ(Stored("Coins"), 100);
        Report({CustomReward::Rewards::Coins, 0});  // a conditional show's report
        // Equal to the button's own reward, so a listener left behind would raise Coins to 200.
        Report({CustomReward::Rewards::Coins, 100});
        EXPECT_EQ(Stored("Coins"), 100);
        EXPECT_EQ(manager->onUserRewarded.GetListenerCount(), 0u);
        engine::Object::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(SceneButtonsTest, AShowThatEndsWithoutARewardTakesItsListenerAway) {
    const struct {
        const char* name;
        bool fill;
        bool adsRemoved;
        double amount;
        // Runs after the press because the ad's id, which Shown() looks up, exists only once the
        // show has begun.
        std::function<void()> end;  // what happens to the show after the press
    } cases[] = {
        {"closed before its reward", true, false, 100, [this] { Dismiss(Shown()); }},
        {"failed to show", true, false, 100,
         [this] {
             network->FailToPresent(Shown(), "Ad expired.");
             RunFrames(1);
         }},
        {"nothing loaded", false, false, 100, [] {}},
        {"suppressed: ads removed and nothing to grant", true, true, 0, [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        PrefsStore::SetInt("Coins", 0);
        // Written in every round, false included, so that one row's setting does not reach the
        // next.
        PrefsStore::SetBool(TavriPlugins::PrefKeysManager::ADS_KEY, c.adsRemoved);
        Wire(SceneButtonsManager::AdsTypes::Rewarded, {CustomReward::Rewards::Coins, c.amount});
        if (c.fill) Fill("rw");
        button->Click();
        c.end();
        EXPECT_EQ(manager->onUserRewarded.GetListenerCount(), 0u);
        Report({CustomReward::Rewards::Coins, c.amount});
        EXPECT_EQ(Stored("Coins"), 0);
        engine::Object::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(SceneButtonsTest, TheOtherKindsShowTheirAdAndADisabledManagerLetsGoOfItsButtons) {
    Start();
    Fill("int-main");
    Wire(SceneButtonsManager::AdsTypes::Interstitial, {});
    button->Click();
    EXPECT_EQ(unitOf[Shown()], "int-main");
    Dismiss(Shown());
    // A second ad is made ready so that a press without a show can only mean that the action is
    // gone, not that no ad was loaded.
    Fill("int-main");
    buttons->gameObject()->SetActive(false);
    buttons->gameObject()->SetActive(true);
    const std::size_t shows = network->Shows().size();
    button->Click();
    EXPECT_EQ(network->Shows().size(), shows) << "enabling again does not add the action back";
}

TEST(SceneButtonPathTest, APathNamesEveryParentFromTheRootDown) {
    engine::Engine engine;
    // In the last row the root's name begins with the separator's own characters, and the expected
    // path has them stripped from its front.
    const struct {
        std::vector<std::string> chain;  // root first
        const char* path;
    } cases[] = {
        {{"Shop", "Canvas", "Watch"}, "PATH=Shop->Canvas->Watch"},
        {{"Watch"}, "PATH=Watch"},
        {{"->-Menu", "Watch"}, "PATH=Menu->Watch"},
    };
    for (const auto& c : cases) {
        engine::GameObject* obj = nullptr;
        // Each new object becomes the parent of the next, so obj ends as the leaf whose path is
        // asked for.
        for (const std::string& name : c.chain)
            obj = engine::GameObject::Create(name, obj ? obj->transform() : nullptr);
        EXPECT_EQ(SceneButtonsManager::GetObjectPath(obj), c.path);
    }
}

}  // namespace
