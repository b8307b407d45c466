/*
 * Checks when automatic play leaves the road for the garage. Drive optionally stores a daily
 * stamp, sets the game calendar and loads the road scene; the tests then let time run and look at
 * the active scene.
 */
#include <gtest/gtest.h>

#include "core/PrefKeysManager.h"
#include "core/PrefsStore.h"
#include "platform/engine/CalendarClock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "scenes/autoplay/DailyVisitAutoplay.h"
#include "scenes/garage/SceneLoaderBuilder.h"
#include "support/GameTest.h"

using engine::CalendarClock;
using namespace std::chrono_literals;

namespace {

const engine::LocalTime kNow = *CalendarClock::Parse("2026-12-25T10:00:00");

class DailyVisitAutoplayTest : public GameTest {
protected:
    DailyVisitAutoplayTest() {
        auto build = [](engine::Scene&, std::any&) {
            scenes::SceneLoaderBuilder::Build();
            scenes::DailyVisitAutoplay::Add();
        };
        // Both scenes get the same loader and autoplay objects, so the scene name alone tells
        // where the player is.
        engine::SceneManager::Register(0, {"Garage", nullptr, build});
        engine::SceneManager::Register(1, {"Road", nullptr, build});
    }
    // The calendar is global, so the system clock is put back for later tests.
    ~DailyVisitAutoplayTest() override { CalendarClock::UseSystemClock(); }

    void Drive(std::optional<std::chrono::seconds> stampAgo) {
        if (stampAgo)
            PrefsStore::SetString(TavriPlugins::PrefKeysManager::TIME_STAMP_DAILY_KEY, CalendarClock::Format(kNow - *stampAgo));
        CalendarClock::UseGameCalendar(kNow);
        engine::SceneManager::LoadScene(1);
        RunFrames(2);
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }
};

TEST_F(DailyVisitAutoplayTest, ThePlayerDrivesOnUntilTheDailyRewardIsDueAndThenGoesToTheGarage) {
    engine::LogCapture log;
    // The stamp becomes 24 hours old 90 seconds into the drive, at 10:01:30. After 61 seconds the
    // player is still driving, and after 121 the garage has been reached.
    Drive(24h - 90s);
    RunFor(61.0);
    EXPECT_EQ(Scene(), "Road");
    RunFor(60.0);
    EXPECT_EQ(Scene(), "Garage");
    EXPECT_TRUE(log.Contains("Autoplay: it is 2026-12-25T10:02:0"));
    EXPECT_TRUE(log.Contains("a new day: off to the garage"));
}

TEST_F(DailyVisitAutoplayTest, WithoutAStampAGameDayInTheSceneSendsThePlayerBack) {
    Drive(std::nullopt);
    RunFor(3600.0);
    EXPECT_EQ(Scene(), "Road");
    // An hour without a stamp was not enough; moving the calendar on makes the time since arrival
    // exceed a day.
    CalendarClock::UseGameCalendar(kNow + 24h);  // as if a day had passed on the road
    RunFor(61.0);
    EXPECT_EQ(Scene(), "Garage");
}

}  // namespace
