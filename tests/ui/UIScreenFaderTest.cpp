/*
 * Tests a fader that moves alpha between 0 and 100 over frames and copies it to a child's
 * CanvasGroup. The fixture builds a holder with one child, counts the fader's four events, and
 * runs one frame before each test body. Tests then start fades, step frames and compare counters,
 * alpha and the child's active state.
 */
#include "ui/UIScreenFader.h"

#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace {

class UIScreenFaderTest : public EngineTest {
protected:
    UIScreenFader* fader = nullptr;
    engine::GameObject* screenObject = nullptr;
    int fadedIn = 0, fadedOut = 0, startedIn = 0, startedOut = 0;

    void SetUp() override {
        engine::GameObject* holder = Make("Fader");
        // The child must exist before the fader is added, so there is a first child to find.
        screenObject = Make("Screen", holder->transform());
        fader = holder->AddComponent<UIScreenFader>();
        fader->fadeInEvent.AddListener([this] { ++fadedIn; });
        fader->fadeOutEvent.AddListener([this] { ++fadedOut; });
        fader->StartFadeInEvent.AddListener([this] { ++startedIn; });
        fader->StartFadeOutEvent.AddListener([this] { ++startedOut; });
        RunFrames(1);
    }
};

TEST_F(UIScreenFaderTest, TakesTheFirstChildsCanvasGroupAddingOne) {
    ASSERT_TRUE(fader->screen);
    EXPECT_EQ(fader->screen->gameObject(), screenObject);
}

TEST_F(UIScreenFaderTest, AFadeThatHasNothingToDoIsIgnoredWithoutItsStartEvent) {
    fader->FadeOut();  // already at 0
    fader->alpha = 100.0f;
    fader->FadeIn();
    EXPECT_EQ(startedIn + startedOut, 0);
    EXPECT_FALSE(fader->fadeIn || fader->fadOut);
}

TEST_F(UIScreenFaderTest, AFadeInEndsOnceAtExactlyAHundredInTheFirstStepThatBeginsAtNinetyOrMore) {
    fader->Speed = 2.0f;
    fader->FadeIn();
    EXPECT_EQ(startedIn, 1);
    std::vector<float> alphas;
    // The cap stops a fade that never ends from hanging the test. At 1/30 of the remainder per
    // frame, 90 is passed after about 68 frames.
    while (fader->fadeIn && alphas.size() < 1000) {
        RunFrames(1);
        alphas.push_back(fader->alpha);
    }
    ASSERT_GE(alphas.size(), 2u);
    EXPECT_EQ(fadedIn, 1);
    EXPECT_EQ(fader->alpha, 100.0f);
    // Each entry is the alpha after its frame, so the second to last is where the final frame
    // began.
    EXPECT_GE(alphas[alphas.size() - 2], 90.0f);  // the step before the last began at 90 or more
    // With only two entries, size() - 3 would wrap around, being unsigned.
    if (alphas.size() >= 3) {
        EXPECT_LT(alphas[alphas.size() - 3], 90.0f);
    }
    // Each frame covers Speed × dt of what is left: 2/60 of 100 first.
    EXPECT_NEAR(alphas[0], 100.0f * 2.0f / 60.0f, 0.01f);
    EXPECT_FLOAT_EQ(fader->screen->alpha(), 1.0f);
    // Extra frames would expose an end event that fires repeatedly.
    RunFrames(10);
    EXPECT_EQ(fadedIn, 1);
}

TEST_F(UIScreenFaderTest, AFadeOutHidesTheScreenWhenAskedAndShowsItAgainOnTheNextFadeIn) {
    fader->disableAndEnableAfterFade = true;
    fader->alpha = 100.0f;
    fader->FadeOut();
    RunFor(5.0);
    EXPECT_EQ(fadedOut, 1);
    EXPECT_EQ(fader->alpha, 0.0f);
    EXPECT_FALSE(screenObject->activeSelf());
    fader->FadeIn();
    RunFrames(1);
    EXPECT_TRUE(screenObject->activeSelf());
}

TEST_F(UIScreenFaderTest, ShowAndHideSwitchTheScreenWithoutFading) {
    fader->Hide();
    EXPECT_FALSE(screenObject->activeSelf());
    fader->Show();
    EXPECT_TRUE(screenObject->activeSelf());
    // Show leaves alpha at its starting 0; only the active state changed.
    EXPECT_EQ(fader->alpha, 0.0f);
}

}  // namespace
