/*
 * Takes the ads manager's banner units through whole load cycles: a test starts the manager, lets
 * a unit's delay run out, answers the pending load with a fill or a failure, then reads the
 * manager's list and the views. The tests move time themselves with RunFor, so a wait can end just
 * before or just after the moment being checked. In the list the main unit is at index 0 and its
 * first alternate at index 1. A load must be pending before it can be answered, so the delay is
 * waited out first.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/BannerRemovalRequest.h"
#include "ads/DemoFunctions.h"
#include "ads/DesAlt.h"
#include "ads/RectManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {

using BannerAdType = BannerSettings::BannerAdType;

class BannerTest : public AdsFixture {
protected:
    // A unit that has no view yet counts as not on screen, so a false result alone does not tell a
    // hidden view from one that was never made.
    bool OnScreen(const MBanner* unit) const {
        return unit && unit->bannerInstance && unit->bannerInstance->IsOnScreen();
    }
    // Compares the ID exactly and skips null entries. It reads only the manager's list, so a
    // banner can be gone from here while its object still hangs under the manager's transform.
    bool Listed(const std::string& id) const {
        for (const auto& unit : manager->BannerADS)
            if (unit && unit->ID == id) return true;
        return false;
    }
    // Waits out a banner's load delay.
    void AfterDelay() { RunFor(5.1); }
};

TEST_F(BannerTest, TheStandingBannerLoadsAfterItsDelayNotAtOnce) {
    Start();
    // The unit's delay is 5 s: at 4.8 s nothing may have been asked for, and 0.3 s later, at 5.1
    // s, exactly one load must have been.
    RunFor(4.8);
    EXPECT_EQ(Loads("bn-main"), 0);
    RunFor(0.3);
    EXPECT_EQ(Loads("bn-main"), 1);
    Fill("bn-main");
    EXPECT_TRUE(OnScreen(Banner(0)));
}

TEST(BannerSizeTest, EachKindAsksForItsSizeAndAnythingElseForTheStandardBanner) {
    const struct {
        // A plain int, so that the table can also hold 17 and -1, which lie outside the kinds 0 to
        // 4 and must fall back to the standard banner.
        int type;
        adsdk::AdSize size;
    } cases[] = {
        {0, adsdk::AdSize::Smart()},      {1, adsdk::AdSize::Banner()},      {2, adsdk::AdSize::MediumRectangle()},
        {3, adsdk::AdSize::FullBanner()}, {4, adsdk::AdSize::Leaderboard()}, {17, adsdk::AdSize::Banner()},
        {-1, adsdk::AdSize::Banner()},
    };
    for (const auto& c : cases) EXPECT_EQ(MBanner::SizeFor(static_cast<BannerAdType>(c.type)), c.size) << c.type;
}

TEST_F(BannerTest, FailingAlternatesCycleWithoutPause) {
    Start();
    AfterDelay();
    Fail("bn-main");
    const char* order[] = {"bn-alt1", "bn-alt2", "bn-alt1", "bn-alt2"};
    // Expected loads per alternate, raised just before each comparison, so the four rounds expect
    // 1, 1, 2 and 2. The same 5.1 s wait serves each round; a pause that grew after a full cycle
    // would fail the third.
    int expected[] = {0, 0};
    for (const char* unit : order) {
        const int slot = std::string(unit) == "bn-alt1" ? 0 : 1;
        AfterDelay();
        EXPECT_EQ(Loads(unit), ++expected[slot]) << unit;
        Fail(unit);
    }
    EXPECT_EQ(Loads("bn-main"), 1);
    EXPECT_TRUE(Logged("HandleFailedToReceiveAd event received with message: No fill."));
}

// A second view of the same unit that loads takes the place of the one on screen: two never
// stack, and none disappears because another loaded.
TEST_F(BannerTest, OnlyTheNewestLoadedViewOfAUnitStaysOnScreen) {
    Start();
    AfterDelay();
    Fill("bn-main");
    MBanner* main = Banner(0);
    MBanner* first = Banner(1);
    ASSERT_TRUE(OnScreen(main));

    main->RequestAlternate();  // a second view while the main is up
    AfterDelay();
    Fill("bn-alt1");
    EXPECT_TRUE(OnScreen(first));
    EXPECT_FALSE(OnScreen(main));

    // The swap is checked the other way round too: the main's new load waits out its delay, and
    // its fill takes the alternate's view down.
    main->RequestBanner(false);
    AfterDelay();
    Fill("bn-main");
    EXPECT_TRUE(OnScreen(main));
    EXPECT_FALSE(OnScreen(first));
}

TEST_F(BannerTest, BannerIdsMatchExactlyOrByLowerCasePrefix) {
    const struct {
        const char* unit;
        const char* asked;
        bool matches;
    } cases[] = {
        {"default", "default", true},   {"DefaultAltBnr1", "default", true}, {"defaultaltbnr2", "Default", true},
        {"xdefault", "default", false}, {"def", "default", false},           {"leftbnr", "leftbnr", true},
    };
    // Case is ignored on both sides, and the asked id must be the start of the unit's id, not the
    // reverse: "DefaultAltBnr1" matches "default", but "def" does not.
    for (const auto& c : cases)
        EXPECT_EQ(AdmobManager::BannerMatches(c.unit, c.asked), c.matches) << c.unit << " / " << c.asked;
}

TEST_F(BannerTest, HidingTheDefaultHidesItsLoadedAlternatesToo) {
    Start();
    AfterDelay();
    Fail("bn-main");
    AfterDelay();
    Fill("bn-alt1");
    ASSERT_TRUE(OnScreen(Banner(1)));
    // Only the alternate is loaded here, since the main failed. Its view survives the hiding, so
    // showing the default again brings it back with no new load to fill.
    manager->HideDefaultBanner();
    EXPECT_FALSE(OnScreen(Banner(1)));
    EXPECT_FALSE(manager->DefaultBannerShowing);
    manager->ShowDefaultBanner();
    EXPECT_TRUE(OnScreen(Banner(1)));
}

TEST_F(BannerTest, ARectangleBannerHidesTheDefaultAndItsRemovalBringsItBack) {
    Start();
    AfterDelay();
    Fill("bn-main");
    BannerSettings rect;
    rect.AdType = BannerAdType::Tablets_IAB_MRect_300x250;
    rect.Delay = 1;
    // The default stays up for about half a second after this call: still showing at 0.4 s, hidden
    // by 0.6 s. The rectangle's own 1 s delay has run out by 1.1 s, when its load is filled.
    manager->ShowRectBanner("rect-1", true, rect, "leftbnr");
    RunFor(0.4);
    EXPECT_TRUE(manager->DefaultBannerShowing);
    RunFor(0.2);
    EXPECT_FALSE(manager->DefaultBannerShowing);
    EXPECT_FALSE(OnScreen(Banner(0)));
    RunFor(0.5);
    Fill("rect-1");
    EXPECT_TRUE(Listed("leftbnr"));

    // Removal goes in steps. The default returns within this call, the unit leaves the list
    // between 0.4 s and 0.6 s, and its object is still found at 0.6 s but gone by 1.7 s.
    manager->DestroyRectBanner("leftbnr");
    EXPECT_TRUE(manager->DefaultBannerShowing);
    EXPECT_TRUE(OnScreen(Banner(0)));
    RunFor(0.4);
    EXPECT_TRUE(Listed("leftbnr")) << "still listed for half a second";
    RunFor(0.2);
    EXPECT_FALSE(Listed("leftbnr"));
    EXPECT_NE(manager->transform()->Find("leftbnr"), nullptr);
    RunFor(1.1);
    EXPECT_EQ(manager->transform()->Find("leftbnr"), nullptr);
}

TEST_F(BannerTest, AScreensRectangleBannerWaitsHalfASecondOnlyEarlyInTheRun) {
    Start();
    const struct {
        double enabledAt;
        bool atOnce;
    } cases[] = {{2.0, false}, {10.0, true}};
    for (const auto& c : cases) {
        // The times count from the start of the run, so this waits only for what is left; the
        // cases must stay in rising order.
        RunFor(c.enabledAt - engine::Time::realtimeSinceStartupAsDouble());
        engine::GameObject* screen = Make("Screen");
        // Kept inactive until the component has its ID, because enabling the screen is what asks
        // for the banner.
        screen->SetActive(false);
        auto* rect = screen->AddComponent<RectManager>();
        rect->ID = "screen" + std::to_string(static_cast<int>(c.enabledAt));
        screen->SetActive(true);
        EXPECT_EQ(Listed(rect->ID), c.atOnce) << c.enabledAt;
        RunFor(0.6);
        EXPECT_TRUE(Listed(rect->ID)) << c.enabledAt;
    }
}

TEST_F(BannerTest, ATimeBasedRectangleBannerGoesAfterItsTimeAndIgnoresItsScreenClosing) {
    Start();
    RunFor(7);
    engine::GameObject* screen = Make("Screen");
    screen->SetActive(false);
    auto* rect = screen->AddComponent<RectManager>();
    rect->isTimeBased = true;
    rect->TimeDelay = 5;
    screen->SetActive(true);
    ASSERT_TRUE(Listed("leftbnr"));
    // The screen closes long before the 5 s are up, yet the banner's object must stay without a
    // DesAlt component at 4.8 s and have one by 4.9 s.
    screen->SetActive(false);
    RunFor(4.8);
    EXPECT_EQ(manager->transform()->Find("leftbnr")->gameObject()->GetComponent<DesAlt>(), nullptr);
    RunFor(0.1);
    EXPECT_NE(manager->transform()->Find("leftbnr")->gameObject()->GetComponent<DesAlt>(), nullptr);
}

TEST_F(BannerTest, TheDemoScreensRemovalWithoutABannerDoesNothing) {
    Start();
    RunFor(2);  // the standing banner's alternates are made
    auto* demo = Make("Demo")->AddComponent<DemoFunctions>();
    const std::size_t before = manager->BannerADS.size();
    demo->DestroyRectBanner();
    // Gives a delayed removal time to act before the count is compared.
    RunFor(2);
    EXPECT_EQ(manager->BannerADS.size(), before);
    manager->TestMode = true;
    demo->ShowRectBanner();
    EXPECT_TRUE(demo->rectId.starts_with("RB"));
    EXPECT_TRUE(Listed(demo->rectId));
    demo->DestroyRectBanner();
    EXPECT_TRUE(demo->rectId.empty());
}

}  // namespace

namespace {

// An ad-removal or VIP purchase asks through its seam; the live manager takes every banner down.
TEST_F(BannerTest, APurchasesBannerRemovalRequestTakesTheDefaultAndTheRectanglesDown) {
    Start();
    AfterDelay();
    Fill("bn-main");
    BannerSettings rect;
    rect.AdType = BannerAdType::Tablets_IAB_MRect_300x250;
    rect.Delay = 0;
    // The false leaves the default up beside the rectangle, where true hid it in the earlier test,
    // so both views are on screen when the request comes.
    manager->ShowRectBanner("rect-1", false, rect, "leftbnr");
    RunFor(0.2);
    Fill("rect-1");
    const MBanner* rectangle = nullptr;
    // Looked up by ID, since its place in the list depends on the units made before it. With no
    // match the pointer stays null and the assertion below ends the test.
    for (const auto& unit : manager->BannerADS)
        if (unit && unit->ID == "leftbnr") rectangle = unit.get();
    ASSERT_TRUE(OnScreen(rectangle));
    ASSERT_TRUE(OnScreen(Banner(0)));
    // No frame runs between the request and the checks, so the views must come down inside this
    // call.
    BannerRemovalRequest::Raise();
    EXPECT_FALSE(OnScreen(rectangle));
    EXPECT_FALSE(OnScreen(Banner(0)));
}

}  // namespace
