/*
 * Exercises the calendar clock through its text form, checking first that parsing and formatting
 * agree, then using that form to state the expected times. The clock reads either the system time
 * or a game calendar that advances with engine time. That choice is static state which outlives an
 * engine, so tests that start a game calendar must return to the system clock afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "platform/engine/CalendarClock.h"
#include "support/EngineTest.h"

using engine::CalendarClock;
using engine::LocalTime;
using namespace std::chrono_literals;

namespace {

// A failed parse is recorded as a test failure and yields a default LocalTime, so the calling test
// carries on instead of dereferencing an empty result.
LocalTime At(const char* text) {
    auto parsed = CalendarClock::Parse(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(LocalTime{});
}

class CalendarClockTest : public EngineTest {
protected:
    // Runs even when a test stops early, so a game calendar can't leak into the next test.
    ~CalendarClockTest() override { CalendarClock::UseSystemClock(); }
};

TEST(CalendarClockText, TheStoredFormReadsBackAndAnythingElseIsRefused) {
    for (const char* text :
         {"2026-12-25T09:30:05", "2028-02-29T23:59:59", "0001-01-01T00:00:00", "9999-12-31T23:59:59"})
        EXPECT_EQ(CalendarClock::Format(At(text)), text);
    const char* refused[] = {
        "",
        "2026-12-25",
        "2026-12-25 09:30:05",
        "2026-12-25T09:30",
        "2026-12-25T09:30:05Z",
        "25/12/2026 09:30:05",
        "2026-13-01T00:00:00",
        "2026-02-29T00:00:00",
        "2026-04-31T00:00:00",
        "2026-12-25T24:00:00",
        "2026-12-25T09:60:00",
        "2026-12-25T09:30:60",
        "+026-12-25T09:30:05",
        "2026-1a-25T09:30:05",
        "0000-01-01T00:00:00",
        "12/25/2026 9:30:05 AM",
    };
    for (const char* text : refused) EXPECT_FALSE(CalendarClock::Parse(text)) << text;
}

TEST(CalendarClockText, MillisecondsAreDroppedNotRoundedAndDaysFollowTheCalendar) {
    // Rounding 59.999 seconds up would carry into the next year, so this one value tells dropping
    // from rounding.
    EXPECT_EQ(CalendarClock::Format(At("2026-12-31T23:59:59") + 999ms), "2026-12-31T23:59:59");
    EXPECT_EQ(CalendarClock::Format(At("2026-12-31T23:59:59") + 1s), "2027-01-01T00:00:00");
    EXPECT_EQ(CalendarClock::Format(At("2028-02-28T12:00:00") + 24h), "2028-02-29T12:00:00");
}

TEST_F(CalendarClockTest, NormalPlayReadsTheSystemClock) {
    CalendarClock::UseSystemClock();
    EXPECT_FALSE(CalendarClock::IsGameCalendar());
    // The two clocks are read one after the other, so they may differ slightly; two seconds are
    // allowed.
    const auto apart = CalendarClock::Now() - CalendarClock::SystemNow();
    EXPECT_LT(std::abs(std::chrono::duration_cast<std::chrono::milliseconds>(apart).count()), 2000);
}

TEST_F(CalendarClockTest, TheGameCalendarMovesWithTheEngineClockAndCanBeSetBackOrForward) {
    CalendarClock::UseGameCalendar(At("2026-12-25T23:30:00"));
    EXPECT_TRUE(CalendarClock::IsGameCalendar());
    RunFor(3600.0);
    EXPECT_EQ(CalendarClock::Format(CalendarClock::Now()), "2026-12-26T00:30:00");
    CalendarClock::UseGameCalendar(At("2026-12-20T08:00:00"));  // the device clock set back
    RunFor(90.0);
    EXPECT_EQ(CalendarClock::Format(CalendarClock::Now()), "2026-12-20T08:01:30");
}

TEST(CalendarClockEngines, ANewEngineWhoseClockStartsAgainContinuesTheCalendar) {
    {
        engine::Engine first;
        CalendarClock::UseGameCalendar(At("2026-12-25T10:00:00"));
        first.RunFor(120.0);
        EXPECT_EQ(CalendarClock::Format(CalendarClock::Now()), "2026-12-25T10:02:00");
    }
    {
        // The second engine's time starts afresh, yet the calendar goes on from 10:02:00, and 30
        // seconds more give 10:02:30.
        engine::Engine second;
        second.RunFor(30.0);
        EXPECT_EQ(CalendarClock::Format(CalendarClock::Now()), "2026-12-25T10:02:30");
    }
    CalendarClock::UseSystemClock();
}

}  // namespace
