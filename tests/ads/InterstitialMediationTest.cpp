/*
 * Follows the interstitial units through failure and recovery: a failed main hands over to its
 * alternates in turn, and a first cycle in which all fail ends in a timed retry of the main. The
 * tests answer loads one by one and count how often a unit was asked for; those counts and the
 * manager's InterstitialRequestTimer show where the cycle stands. Unit 0 is the main, units 1 and
 * 2 its alternates.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"

namespace {

class InterstitialMediationTest : public AdsFixture {
protected:
    // Main, then alternate 1, then alternate 2 fail: the cycle ends on the scheduler's delay.
    void FailWholeCycle() {
        // The order matters: Fail answers only loads that are already pending, and the frame it
        // runs afterwards lets the next unit be asked for.
        Fail("int-main");
        Fail("int-alt1");
        Fail("int-alt2");
    }
};

TEST_F(InterstitialMediationTest, AFailingMainTriesEachAlternateThenWaitsLongerEachCycle) {
    Start();
    ASSERT_EQ(Loads("int-main"), 1);
    Fail("int-main");
    EXPECT_GE(Loads("int-alt1"), 1);
    EXPECT_EQ(Loads("int-alt2"), 0);
    Fail("int-alt1");
    EXPECT_EQ(Loads("int-alt2"), 1);
    Fail("int-alt2");

    RunFor(29.5);
    EXPECT_EQ(Loads("int-main"), 1) << "the first cycle waits 30 s";
    RunFor(1.0);
    EXPECT_EQ(Loads("int-main"), 2);
    // The timer already holds the wait of the cycle now starting: 30 s has been spent, 60 s comes
    // next, and after the second retry it stands at 90 s, 30 s more each time.
    EXPECT_EQ(manager->InterstitialRequestTimer, 60.0f);

    FailWholeCycle();
    RunFor(59.5);
    EXPECT_EQ(Loads("int-main"), 2) << "the second cycle waits 60 s";
    RunFor(1.0);
    EXPECT_EQ(Loads("int-main"), 3);
    EXPECT_EQ(manager->InterstitialRequestTimer, 90.0f);
}

TEST_F(InterstitialMediationTest, AnAlternatesLoadPutsTheNextWaitBackTo30s) {
    Start();
    FailWholeCycle();
    RunFor(31);
    ASSERT_EQ(manager->InterstitialRequestTimer, 60.0f);
    Fail("int-main");
    Fill("int-alt1");
    EXPECT_EQ(manager->InterstitialRequestTimer, 30.0f);
    EXPECT_TRUE(Interstitial(1)->IsLoaded());
    // The load is recorded in two places, the alternate's own unit and the main's Alternates
    // entry, and both must show it.
    EXPECT_TRUE(Interstitial(0)->Alternates[0].Loaded);
}

TEST_F(InterstitialMediationTest, OnceTheMainHasLoadedAFailedAttemptLeavesNoTimedRetry) {
    Start();
    Fill("int-main");
    manager->ShowInterstitial();
    Dismiss(Shown());
    ASSERT_EQ(Loads("int-main"), 2) << "a close asks the main units again";
    Fail("int-main");
    Fail("int-alt1");
    // Far longer than the 30 s wait after a first failed cycle, so a timed retry would show up as
    // a third load of the main.
    RunFor(300);
    EXPECT_EQ(Loads("int-main"), 2);
    EXPECT_EQ(Loads("int-alt2"), 0);
}

TEST_F(InterstitialMediationTest, AlternatesAreNamedAfterTheMainAndReplacedWhenMadeAgain) {
    Start();
    auto ids = [&] {
        std::vector<std::string> out;
        for (const auto& unit : manager->InterstitialADS) out.push_back(unit ? unit->ID : "(gone)");
        return out;
    };
    const std::vector<std::string> expected = {"default", "defaultaltint1", "defaultaltint2"};
    EXPECT_EQ(ids(), expected);
    Interstitial(0)->StartRoutine(Interstitial(0)->CreateAlternates());
    RunFrames(2);
    EXPECT_EQ(ids(), expected);
    // A correct list does not prove that the replaced objects are gone, so the manager's children
    // bearing the first alternate's name are counted as well.
    int named = 0;
    for (int i = 0; i < manager->transform()->childCount(); ++i)
        named += manager->transform()->GetChild(i)->gameObject()->name() == "defaultaltint1";
    EXPECT_EQ(named, 1);
}

TEST_F(InterstitialMediationTest, ACloseOfAnAlternatesAdAsksTheMainUnitsAgain) {
    Start();
    Fail("int-main");
    Fill("int-alt1");
    Interstitial(1)->Show();
    Dismiss(Shown());
    EXPECT_EQ(Loads("int-main"), 2);
}

TEST_F(InterstitialMediationTest, AFailureBeforeTheAlternatesExistAsksTheFirstOnceTheyDo) {
    {
        // Built here and not through Start, which runs two frames and would step past the moment
        // when the main is asked for but no alternate exists.
        engine::AwakeBatch batch;
        manager = scenes::AdsManagerBuilder::Build(scenes::AdsContent::Parse(kUnits, "test"));
    }
    RunFrames(1);  // its start asks for the main unit; the alternates come a frame later
    ASSERT_EQ(manager->InterstitialADS.size(), 1u);
    network->Fail("No fill.", "int-main");
    RunFrames(1);
    ASSERT_EQ(manager->InterstitialADS.size(), 3u);
    EXPECT_EQ(Pending("int-alt1"), 1);
}

}  // namespace

namespace {

TEST_F(InterstitialMediationTest, AnInterstitialTheNetworkRefusesToShowIsAskedForAgainAtOnce) {
    const struct {
        const char* why;
        int code;
    } refusals[] = {{"The ad has expired.", adsdk::AdError::kAdExpired},
                    {"Another full-screen ad is being shown.", adsdk::AdError::kAnotherAdShowing}};
    Start();
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.why);
        // Loads add up over the loop, so the check is relative: the first refusal takes the count
        // from 1 to 2. Two frames are all the new request gets, with no timed wait.
        const int asked = Loads("int-main");
        Fill("int-main");
        ASSERT_TRUE(Interstitial(0)->IsLoaded());
        manager->ShowRewardConditional();
        // Traces the shown ad back to its unit, to prove that the conditional show put up the
        // interstitial and no other kind of ad.
        ASSERT_EQ(unitOf[Shown()], "int-main");
        network->FailToPresent(Shown(), refusal.why, refusal.code);
        RunFrames(2);
        EXPECT_EQ(Loads("int-main"), asked + 1);
        Fill("int-main");
        EXPECT_TRUE(Interstitial(0)->IsLoaded()) << "the next conditional show has an interstitial again";
    }
}

}  // namespace
