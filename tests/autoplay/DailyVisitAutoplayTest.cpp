/*
 * Puts the scripted player on the road with a game calendar and checks when it leaves for the
 * garage. Drive stores the daily stamp if one is given, starts the calendar at kNow, loads the
 * driving scene and waits for it. The tests then let game time run and watch the active scene, and
 * the first also reads the log to see why the player left.
 */
#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "core/PrefKeysManager.h"
#include "core/PrefsStore.h"
#include "driving/GameManager.h"
#include "platform/engine/CalendarClock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/VirtualClock.h"
#include "scenes/GameScenes.h"
#include "support/DirectedScenes.h"
#include "support/GameTest.h"

using engine::CalendarClock;
using namespace std::chrono_literals;

namespace {

const engine::LocalTime kNow = *CalendarClock::Parse("2026-12-25T10:00:00");

// The scripted player on the road in missions mode, on a game calendar.
class DailyVisitAutoplayTest : public GameTest {
protected:
    DailyVisitAutoplayTest() {
        engine.virtualClock()->SetFrameStep(0.02);
        PrefsStore::SetInt(PrefKeys::CURRENT_MODE_KEY, GameManager::kMissionsMode);
        test_support::RegisterDirectedScenes();
    }
    // The game calendar is set through a static call and not on the fixture's engine, so it is put
    // back here or it would carry over into later tests.
    ~DailyVisitAutoplayTest() override { CalendarClock::UseSystemClock(); }

    void Drive(std::optional<std::chrono::seconds> stampAgo) {
        if (stampAgo)
            PrefsStore::SetString(TavriPlugins::PrefKeysManager::TIME_STAMP_DAILY_KEY,
                                  CalendarClock::Format(kNow - *stampAgo));
        CalendarClock::UseGameCalendar(kNow);
        engine::SceneManager::LoadSceneAsync(scenes::GameScenes::kDriving);
        ASSERT_TRUE(RunFramesUntilScene("Driving"));
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }
};

TEST_F(DailyVisitAutoplayTest, ThePlayerDrivesOnUntilTheDailyRewardIsDueAndThenGoesToTheGarageThroughThePauseMenu) {
    engine::LogCapture log;
    // The stamp is 90 seconds short of a day old, so the day is full at 10:01:30. After 61 s the
    // player must still be driving; the 70 s that follow reach 10:02:11, and the log places the
    // decision between 10:02:00 and 10:02:09.
    Drive(24h - 90s);
    RunFor(61.0);
    EXPECT_EQ(Scene(), "Driving");
    EXPECT_TRUE(engine.RunUntil([] { return Scene() == "Garage"; }, 70.0));
    EXPECT_TRUE(log.Contains("Autoplay: it is 2026-12-25T10:02:0"));
    EXPECT_TRUE(log.Contains("a new day: off to the garage"));
    EXPECT_FALSE(log.Contains("Autoplay: cannot press"));
}

TEST_F(DailyVisitAutoplayTest, WithoutAStampAGameDayInTheSceneSendsThePlayerBack) {
    Drive(std::nullopt);
    RunFor(600.0);
    EXPECT_EQ(Scene(), "Driving");
    CalendarClock::UseGameCalendar(kNow + 24h);  // as if a day had passed on the road
    EXPECT_TRUE(engine.RunUntil([] { return Scene() == "Garage"; }, 70.0));
}

}  // namespace
