#include "houseads/NewAdTimer.h"

#include <gtest/gtest.h>

#include "platform/engine/Find.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

class NewAdTimerTest : public EngineTest {
protected:
    engine::GameObject* label = nullptr;
    NewAdTimer* timer = nullptr;
    ui::Button* close = nullptr;

    NewAdTimerTest() {
        engine::GameObject* closeObject = Make("Close");
        close = closeObject->AddComponent<ui::Button>();
        label = Make("Countdown");
        timer = label->AddComponent<NewAdTimer>();
        timer->timeText = label->AddComponent<ui::Text>();
        timer->adCloseBtn = closeObject;
    }

    // What ShowFullScreen does to start a showing.
    void Show() {
        close->SetInteractable(false);
        label->SetActive(true);
        timer->timerIsRunning = true;
    }

    const std::string& Label() const { return timer->timeText->text; }
};

TEST_F(NewAdTimerTest, ItStartsHiddenWithTheCloseButtonOff) {
    RunFrames(1);
    EXPECT_FALSE(label->activeSelf());
    EXPECT_TRUE(timer->timerIsRunning);
    EXPECT_FALSE(close->interactable());
    EXPECT_EQ(NewAdTimer::Instance.get(), timer);

    // The first countdown's object is inactive by now, yet it must keep its place as the instance.
    // The count of 1 includes that inactive object, so the newcomer is the one that has gone.
    engine::GameObject* second = Make("SecondCountdown");
    second->AddComponent<NewAdTimer>();
    RunFrames(1);
    EXPECT_EQ(NewAdTimer::Instance.get(), timer);
    EXPECT_EQ(engine::FindObjectsOfType<NewAdTimer>(true).size(), 1u);
}

TEST_F(NewAdTimerTest, TheFirstShowingCountsFromFourThenEveryLaterOneFromThree) {
    RunFrames(1);
    for (const char* first : {"4", "3"}) {
        Show();
        RunFrames(1);
        EXPECT_EQ(Label(), first);
        std::vector<std::string> labels{Label()};
        while (timer->timerIsRunning && labels.size() < 1000) {
            EXPECT_FALSE(close->interactable()) << Label();
            if (timer->timeRemaining > 0.0f && timer->timeRemaining < 1.0f) {
                EXPECT_EQ(Label(), "1");
            }
            RunFrames(1);
            if (Label() != labels.back()) labels.push_back(Label());
        }
        EXPECT_EQ(labels.back(), "X");
        EXPECT_TRUE(close->interactable());
        EXPECT_FLOAT_EQ(timer->timeRemaining, 3.0f);
        // Every whole second shown once, counting down, before the X.
        const std::vector<std::string> expected = first == std::string("4")
                                                      ? std::vector<std::string>{"4", "3", "2", "1"}
                                                      : std::vector<std::string>{"3", "2", "1"};
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), labels.begin())) << labels.size();
    }
}

TEST_F(NewAdTimerTest, DisplayTimeShowsTheSecondsLeftRoundedUpAsAWholeNumber) {
    const std::pair<float, const char*> cases[] = {{3.99f, "4"}, {3.0f, "4"},  {2.5f, "3"},
                                                   {0.01f, "1"}, {-0.5f, "0"}, {59.5f, "0"}};
    for (const auto& [seconds, text] : cases) {
        timer->DisplayTime(seconds);
        EXPECT_EQ(Label(), text) << seconds;
    }
}

}  // namespace
