/*
 * Looks at the game calendar at set intervals and, once a new day is found, presses the way to the
 * main menu through the pause menu, then stops looking.
 */
#include "autoplay/DailyVisitAutoplay.h"

#include "autoplay/Presses.h"
#include "core/SavedKeys.h"
#include "platform/engine/CalendarClock.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Button.h"

namespace autoplay {

using engine::CalendarClock;

void DailyVisitAutoplay::Start() { StartRoutine(Watch()); }

bool DailyVisitAutoplay::DailyRewardDue() {
    const auto stamp = CalendarClock::Parse(SavedKeys::DailyRewardTime.Read());
    return stamp && *stamp + std::chrono::days(1) <= CalendarClock::Now();
}

engine::Routine DailyVisitAutoplay::Watch() {
    const engine::LocalTime arrived = CalendarClock::Now();
    while (true) {
        co_await engine::WaitForSeconds(lookEvery);
        const engine::LocalTime now = CalendarClock::Now();
        // Either sign is enough. A stamp of 10:00 is due from 10:00 the next day, not from
        // midnight, and the stay is measured from arrival the same way.
        if (!DailyRewardDue() && now - arrived < std::chrono::days(1)) continue;
        engine::Debug::Log("Autoplay: it is " + CalendarClock::Format(now) + ", a new day: off to the garage");
        co_await Presses::PressFolded(hand, controls.pauseMenuButton, controls.pauseMenu, controls.mainMenu, "menu");
        co_return;
    }
}

}  // namespace autoplay
