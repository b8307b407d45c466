/*
 * Tells the local time either from the system clock or from a game calendar that starts at a
 * chosen moment and runs on with the engine's clock. The choice lies in `calendar`: while it is
 * empty, Now reads the system. Format and Parse turn such times into fixed-width text and back, to
 * the second.
 */
#include "platform/engine/CalendarClock.h"

#include <cstdio>
#include <ctime>

#include "platform/engine/Time.h"

namespace engine {

namespace {

using std::chrono::milliseconds;

// The time shown is anchor + (engine clock - anchorClock). lastClock is the clock at the latest
// reading, kept to notice a restart.
struct GameCalendar {
    LocalTime anchor{};        // the calendar at anchorClock
    double anchorClock = 0.0;  // the engine's clock (s) when the calendar showed anchor
    double lastClock = 0.0;
};

std::optional<GameCalendar> calendar;

double EngineClock() { return Time::realtimeSinceStartupAsDouble(); }

// Two digits or four, nothing else (no sign, no blank): the form is fixed.
bool Digits(std::string_view text, size_t at, size_t count, int& out) {
    // There is no bounds check: the caller has to make sure that at + count lies within the text.
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

}  // namespace

LocalTime CalendarClock::Now() {
    if (!calendar) return SystemNow();
    const double clock = EngineClock();
    // With anchor 10:00:00 at clock 5 and a last reading at 65, a clock of 2 moves the anchor to
    // 10:01:00 and the result is 10:01:02.
    if (clock < calendar->lastClock) {
        // A new engine: its clock started again at 0, the calendar goes on from where it stood.
        calendar->anchor += std::chrono::round<milliseconds>(
            std::chrono::duration<double>(calendar->lastClock - calendar->anchorClock));
        calendar->anchorClock = 0.0;
    }
    calendar->lastClock = clock;
    return calendar->anchor +
           std::chrono::round<milliseconds>(std::chrono::duration<double>(clock - calendar->anchorClock));
}

void CalendarClock::UseSystemClock() { calendar.reset(); }

// Anchoring at the current clock makes Now start from `start`; a calendar already running is
// replaced.
void CalendarClock::UseGameCalendar(LocalTime start) {
    const double clock = EngineClock();
    calendar = GameCalendar{start, clock, clock};
}

bool CalendarClock::IsGameCalendar() { return calendar.has_value(); }

LocalTime CalendarClock::SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto day = std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
    // std::tm holds whole seconds, so the milliseconds are taken from the clock itself. Before
    // 1970 the remainder is negative and counts as 0.
    const auto sinceSecond = std::chrono::floor<milliseconds>(now.time_since_epoch()) % std::chrono::seconds(1);
    return std::chrono::local_days(day) + std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min) +
           std::chrono::seconds(local.tm_sec) + (sinceSecond.count() < 0 ? milliseconds(0) : sinceSecond);
}

// Fractions are cut off, not rounded: 12:00:00.900 prints as 12:00:00. Rounding down to the day
// keeps the time of day positive for dates before 1970 too.
std::string CalendarClock::Format(LocalTime time) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(std::chrono::floor<std::chrono::seconds>(time - day));
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

// The length is tested first, as the fixed positions read below rely on it.
std::optional<LocalTime> CalendarClock::Parse(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!Digits(text, 0, 4, y) || !Digits(text, 5, 2, mo) || !Digits(text, 8, 2, d) || !Digits(text, 11, 2, h) ||
        !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(mo)),
                                           std::chrono::day(static_cast<unsigned>(d))};
    // ok() knows month lengths and leap years, so 2023-02-29 fails, but it accepts year 0, hence
    // the test on y. Hour 24 and second 60 are refused; negatives cannot occur, as Digits takes no
    // sign.
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return LocalTime(std::chrono::local_days(date).time_since_epoch() + std::chrono::hours(h) +
                     std::chrono::minutes(mi) + std::chrono::seconds(s));
}

}  // namespace engine
