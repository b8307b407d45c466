#include <gtest/gtest.h>

#include <string>

#include "driving/IndicatorsController.h"
#include "platform/engine/Time.h"
#include "support/GameTest.h"

namespace {

class IndicatorsControllerTest : public GameTest {
protected:
    engine::GameObject* lights = Make("Indicators");
    IndicatorsController* indicators = Make("IndicatorsController")->AddComponent<IndicatorsController>();

    void SetUp() override {
        lights->SetActive(false);
        indicators->indicatorParent = lights;
    }
    ~IndicatorsControllerTest() override { engine::Time::SetTimeScale(1.0f); }

    // Whether the lights are on at each half-delay in between the switches, over `cycles`
    // on-off cycles: off, on, off, on, ...
    std::string Pattern(double halfDelay, int cycles) {
        std::string seen;
        RunFor(halfDelay);
        for (int i = 0; i < 2 * cycles; ++i) {
            seen += lights->activeSelf() ? '1' : '0';
            RunFor(2 * halfDelay);
        }
        return seen;
    }
};

TEST_F(IndicatorsControllerTest, OffForADelayThenOnForADelayForever) {
    RunFrames(1);  // its start
    EXPECT_EQ(Pattern(0.5, 6), "010101010101");
}

TEST_F(IndicatorsControllerTest, TheDelayIsTheDesignersAndRunsOnGameTime) {
    indicators->delay = 0.25f;
    RunFrames(1);
    EXPECT_EQ(Pattern(0.125, 4), "01010101");

    // At half speed each switch takes twice as long in real time: the next one is 0.125 s of
    // game time away, the one after 0.25 s later.
    engine::Time::SetTimeScale(0.5f);
    const bool before = lights->activeSelf();
    RunFor(0.3);
    ASSERT_NE(lights->activeSelf(), before);
    RunFor(0.4);
    EXPECT_NE(lights->activeSelf(), before);
    RunFor(0.1);
    EXPECT_EQ(lights->activeSelf(), before);

    // A paused game holds them as they are.
    engine::Time::SetTimeScale(0.0f);
    const bool paused = lights->activeSelf();
    RunFor(3);
    EXPECT_EQ(lights->activeSelf(), paused);
}

}  // namespace
