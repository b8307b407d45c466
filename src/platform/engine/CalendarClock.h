#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local date and time (the device's wall clock, no time zone), to the millisecond.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// "The device's local date and time" as the game sees it. Normal play reads the system clock.
// The autoplay and tests run a game calendar instead: it starts at a given moment (or at the
// system's now) and moves on with the engine's clock, so that a headless run of a few virtual
// days crosses those days. Only the main thread reads or sets it.
class CalendarClock {
public:
    CalendarClock() = delete;

    static LocalTime Now();

    // Back to the system clock (the default).
    static void UseSystemClock();
    // A game calendar showing `start` now; it advances with Time::realtimeSinceStartup, which is
    // the virtual clock in headless runs. A new engine (whose clock starts again at 0) continues
    // the calendar from the last moment it was read.
    static void UseGameCalendar(LocalTime start);
    static void UseGameCalendar() { UseGameCalendar(SystemNow()); }
    static bool IsGameCalendar();

    // The system's local date and time, whatever the game uses.
    static LocalTime SystemNow();

    // The one stored form of a date and time: ISO 8601 local time "YYYY-MM-DDTHH:MM:SS",
    // whole seconds (milliseconds are dropped, never rounded up).
    static std::string Format(LocalTime time);
    // Reads exactly that form (years 0001 to 9999); nothing for any other text or a date or
    // time that does not exist ("2026-02-30T10:00:00", "...T24:00:00").
    static std::optional<LocalTime> Parse(std::string_view text);
};

}  // namespace engine
