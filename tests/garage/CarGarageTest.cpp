/*
 * Checks the garage's stat display and the bar animation under it. Selecting a car in the menu
 * makes the display set its labels, empty its bars and fill them in turn to the levels stored for
 * that car; raising its upgrade event refreshes them as well. Levels are stored under a stat name
 * followed by the car's index. The last two tests drive a single bar directly to pin down its
 * timing.
 */
#include <gtest/gtest.h>

#include <array>

#include "GarageTest.h"
#include "core/PrefsStore.h"
#include "garage/CarGarage.h"
#include "garage/FillAmountLerp.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using C = CarObject::CarClasses;

class CarGarageTest : public GarageTest {
protected:
    CarGarage* stats = nullptr;
    // Bars i and i + 5 show the same stat, so the tests expect equal amounts from both.
    std::array<FillAmountLerp*, 10> bars{};  // engine, speed, brake, nitro, fuel; then the second set

    void SetUp() override {
        BuildGarage({{"Rex", 0, C::A_Class}, {"Viper", 1000, C::C_Class}});
        engine::GameObject* holder = Make("Stats");
        // Kept inactive while the labels and bars are wired, so the display first becomes active
        // with its references in place.
        holder->SetActive(false);
        stats = holder->AddComponent<CarGarage>();
        stats->nameText = Make("Name")->AddComponent<ui::Text>();
        stats->classText = Make("Class")->AddComponent<ui::Text>();
        engine::Ref<FillAmountLerp>* slots[10] = {
            &stats->EngineBar,  &stats->SpeedBar,  &stats->BrakeBar,  &stats->NosBar,  &stats->FuelBar,
            &stats->EngineBar2, &stats->SpeedBar2, &stats->BrakeBar2, &stats->NosBar2, &stats->FuelBar2};
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* bar = Make("Bar");
            // Starts at a nonzero amount, so a bar that is not emptied on selection shows up in
            // the checks.
            bar->AddComponent<ui::Image>()->SetFillAmount(0.7f);
            bars[i] = bar->AddComponent<FillAmountLerp>();
            *slots[i] = bars[i];
        }
        holder->SetActive(true);
        RunFrames(1);
    }
    float Amount(int bar) const { return bars[bar]->GetComponent<ui::Image>()->fillAmount(); }
};

TEST_F(CarGarageTest, WithNoStoredLevelsEveryBarEndsAtItsFirstStepAndTheLabelsNameTheCar) {
    menu->SelectCar(1);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(Amount(i), 0.0f) << i;  // at once
    RunFor(2.0);
    // Level n shows as (n + 1) / 11, so level 0 is one step and not an empty bar.
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(Amount(i), 1.0f / 11.0f) << i;
    EXPECT_EQ(stats->nameText->text, "<b>Viper</b>");
    EXPECT_EQ(stats->classText->text, "C CLASS");
}

TEST_F(CarGarageTest, TheBarsFillOneAfterAnotherToTheStoredLevels) {
    const int levels[5] = {10, 2, 0, 4, 9};
    const char* keys[5] = {"Engine1", "Speed1", "Brake1", "Nitro1", "FuelTank1"};
    for (int i = 0; i < 5; ++i) PrefsStore::SetInt(keys[i], levels[i]);
    menu->SelectCar(1);
    RunFor(0.25);  // past the first 0.2 s: the engine bars have started, the speed bars not yet
    EXPECT_GT(Amount(0), 0.0f);
    EXPECT_GT(Amount(5), 0.0f);
    EXPECT_FLOAT_EQ(Amount(1), 0.0f);
    RunFor(2.0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(Amount(i), CarGarage::GetProgress(levels[i])) << i;
        EXPECT_FLOAT_EQ(Amount(i + 5), CarGarage::GetProgress(levels[i])) << i;
    }
    // Level 10 gives 11 / 11, while level 9 in the fuel bar gives 10 / 11, about 0.91.
    EXPECT_FLOAT_EQ(Amount(0), 1.0f);  // only the top level is a full bar
    EXPECT_LT(Amount(4), 1.0f);
}

TEST_F(CarGarageTest, ShowingAnotherCarWhileTheBarsFillStartsAgainFromEmptyBars) {
    PrefsStore::SetInt("Engine0", 9);
    PrefsStore::SetInt("Speed0", 9);
    menu->SelectCar(0);
    RunFor(0.45);
    ASSERT_GT(Amount(0), 0.1f);
    menu->SelectCar(1);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(Amount(i), 0.0f) << i;
    // Still inside the 0.2 s wait before the new fill begins, so any growth here could come from
    // the old one alone.
    RunFor(0.1);
    EXPECT_FLOAT_EQ(Amount(0), 0.0f);  // the old fill does not carry on
    RunFor(2.0);
    EXPECT_FLOAT_EQ(Amount(0), 1.0f / 11.0f);
    EXPECT_FLOAT_EQ(Amount(1), 1.0f / 11.0f);
}

TEST_F(CarGarageTest, AnUpgradeRefreshesTheBarsAndADisabledDisplayNoLongerFollows) {
    menu->SelectCar(0);
    RunFor(2.0);
    PrefsStore::SetInt("Brake0", 4);
    stats->OnUpgrade.Raise(0);
    RunFor(2.0);
    // Level 4 is the fifth step, hence 5 / 11.
    EXPECT_FLOAT_EQ(Amount(2), 5.0f / 11.0f);

    stats->gameObject()->SetActive(false);
    menu->SelectCar(1);
    // The menu has moved on to the second car, but the inactive display keeps the label it had.
    EXPECT_EQ(stats->nameText->text, "<b>Rex</b>");
}

class FillAmountLerpTest : public GameTest {
protected:
    ui::Image* image = Make("Bar")->AddComponent<ui::Image>();
    FillAmountLerp* bar = image->gameObject()->AddComponent<FillAmountLerp>();
};

TEST_F(FillAmountLerpTest, AFillRunsLinearlyOverItsTimeAndStopsAtItsTarget) {
    bar->SetFill(0.0f);
    bar->Fill(1.0f);
    RunFor(0.25);
    // A fill takes half a second, so this is the midpoint. One frame of 1/60 s moves the bar by
    // about 0.033, which the tolerance allows for.
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.04f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_FALSE(bar->lerp);
    // The timer is back at zero, so the next fill gets its whole time.
    EXPECT_FLOAT_EQ(bar->m_ActualLerpTime, 0.0f);
}

TEST_F(FillAmountLerpTest, AFillStartedDuringAnotherGoesOnFromTheShownAmountAndEndsWithTheRunningOne) {
    bar->SetFill(0.0f);
    bar->Fill(1.0f);
    RunFor(0.25);
    const float shown = image->fillAmount();
    const float elapsed = bar->m_ActualLerpTime;
    bar->Fill(0.3f);
    EXPECT_FLOAT_EQ(bar->m_FromLerp, shown);
    // The new fill takes over the running timer instead of restarting it. With 0.25 s gone, about
    // 0.25 s is left to reach 0.3, which is why the run below lasts 0.5 - elapsed.
    EXPECT_FLOAT_EQ(bar->m_ActualLerpTime, elapsed);
    RunFrames(1);
    EXPECT_LT(image->fillAmount(), shown);  // heading down to 0.3 from where it was
    RunFor(0.5 - elapsed);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
    EXPECT_FALSE(bar->lerp);
}

}  // namespace
