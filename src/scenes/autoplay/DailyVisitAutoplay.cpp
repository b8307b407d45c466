/*
 * Start launches one coroutine that wakes every lookEvery seconds, compares the calendar with the
 * saved stamp and the arrival time, and asks for the garage scene once either is a day old.
 */
#include "scenes/autoplay/DailyVisitAutoplay.h"

#include "core/PrefsStore.h"
#include "core/PrefKeysManager.h"
#include "core/TAVRIPLUGINS/LevelLoader.h"
#include "platform/engine/CalendarClock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace scenes {

using engine::CalendarClock;

namespace {
constexpr int kGarageScene = 0;
}

DailyVisitAutoplay* DailyVisitAutoplay::Add() {
    return engine::GameObject::Create("DailyVisit")->AddComponent<DailyVisitAutoplay>();
}

void DailyVisitAutoplay::Start() { StartRoutine(Watch()); }

bool DailyVisitAutoplay::DailyRewardDue() {
    const auto stamp = CalendarClock::Parse(PrefsStore::GetString(TavriPlugins::PrefKeysManager::TIME_STAMP_DAILY_KEY));
    // A whole day must pass, not just midnight: a stamp of Monday 18:00 is due from Tuesday 18:00.
    // An unreadable stamp gives false.
    return stamp && *stamp + std::chrono::days(1) <= CalendarClock::Now();
}

engine::Routine DailyVisitAutoplay::Watch() {
    const engine::LocalTime arrived = CalendarClock::Now();
    while (true) {
        co_await engine::WaitForSeconds(lookEvery);
        const engine::LocalTime now = CalendarClock::Now();
        if (!DailyRewardDue() && now - arrived < std::chrono::days(1)) continue;
        engine::Debug::Log("Autoplay: it is " + CalendarClock::Format(now) + ", a new day: off to the garage");
        // The routine ends after this, with or without a loader, so the load is requested at most
        // once.
        if (TAVRIPLUGINS::LevelLoader* loader = TAVRIPLUGINS::LevelLoader::Manager.get()) loader->LoadLevel(kGarageScene);
        co_return;
    }
}

}  // namespace scenes
