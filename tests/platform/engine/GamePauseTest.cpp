#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/GamePause.h"
#include "platform/engine/Time.h"
#include "support/EngineTest.h"

using engine::GamePause;
using Source = engine::GamePause::Source;

namespace {

class Ticker : public engine::Component {
public:
    int ticks = 0;
    int fixedSteps = 0;
    void Start() override { InvokeRepeating(&Ticker::Tick, 0.5f, 0.5f); }
    void FixedUpdate() override { ++fixedSteps; }
    void Tick() { ++ticks; }
};

class GamePauseTest : public EngineTest {};

// While held, nothing on the game's clock moves (time, fixed steps, timed calls), unscaled time
// does; letting go resumes where it stood.
TEST_F(GamePauseTest, AHeldPauseStopsTheGameClockButNotUnscaledTime) {
    auto* ticker = Make("ticker")->AddComponent<Ticker>();
    RunFor(1.0);
    const float time = engine::Time::time();
    const int ticks = ticker->ticks, steps = ticker->fixedSteps;
    const float unscaled = engine::Time::unscaledTime();

    GamePause::Hold(Source::Menu);
    RunFor(3.0);
    EXPECT_FLOAT_EQ(engine::Time::time(), time);
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    EXPECT_EQ(ticker->ticks, ticks);
    EXPECT_EQ(ticker->fixedSteps, steps);
    EXPECT_NEAR(engine::Time::unscaledTime(), unscaled + 3.0f, 0.02f);

    GamePause::Release(Source::Menu);
    RunFor(1.0);
    EXPECT_NEAR(engine::Time::time(), time + 1.0f, 0.02f);
    EXPECT_EQ(ticker->ticks, ticks + 2);
}

// Each holder clears only its own hold: the window regaining focus under an open pause menu stays
// paused, and releasing a hold that was never taken changes nothing.
TEST_F(GamePauseTest, EachSourceReleasesOnlyItself) {
    GamePause::Hold(Source::Menu);
    GamePause::Hold(Source::WindowFocus);
    EXPECT_EQ(GamePause::Holders(), "menu, window focus");
    GamePause::Release(Source::WindowFocus);
    GamePause::Release(Source::WindowMinimised);
    EXPECT_TRUE(GamePause::IsPaused());
    EXPECT_TRUE(GamePause::IsHeldBy(Source::Menu));
    GamePause::Release(Source::Menu);
    EXPECT_FALSE(GamePause::IsPaused());
    EXPECT_EQ(GamePause::Holders(), "");
}

// Sound holds with the game; a pause menu's own sound (ignoring the listener's pause) plays on in
// unscaled time.
TEST_F(GamePauseTest, SoundHoldsExceptWhatIgnoresTheListenersPause) {
    auto clip = audio::AudioClip::Create("tone", 1000, 1, 1000);  // one second
    auto source = [&](const char* name, bool menu) {
        auto* s = Make(name)->AddComponent<audio::AudioSource>();
        s->clip = clip;
        s->playOnAwake = false;
        s->ignoreListenerPause = menu;
        s->Play();
        return s;
    };
    audio::AudioSource* game = source("engine", false);
    audio::AudioSource* click = source("click", true);
    GamePause::Hold(Source::WindowMinimised);
    RunFor(0.5);
    EXPECT_EQ(game->time(), 0.0f);
    EXPECT_GT(click->time(), 0.4f);
}

// A new engine starts unpaused, whatever the last one was left holding.
TEST(GamePauseLifetimeTest, ANewEngineStartsUnpaused) {
    {
        engine::Engine first;
        GamePause::Hold(Source::Menu);
    }
    engine::Engine second;
    EXPECT_FALSE(GamePause::IsPaused());
}

}  // namespace
