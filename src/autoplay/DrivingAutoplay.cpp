/*
 * Plays one free-drive session as a routine: Play hands the route to the AutoDriver, then looks at
 * two flags that the driver's events set, finishedLap_ and stranded_. A finished course, a
 * stranded car and an expired time limit leave the loop by the same way out, which halts the
 * driver and presses through the pause menu. Report and Progress put together the log lines and
 * cope with missing parts.
 */
#include "autoplay/DrivingAutoplay.h"

#include <cmath>
#include <cstdio>

#include "autoplay/AutoDriver.h"
#include "autoplay/Presses.h"
#include "core/CarObject.h"
#include "core/SavedKeys.h"
#include "driving/DriveCalculator.h"
#include "driving/FuelManager.h"
#include "driving/GameManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/CarController.h"

namespace autoplay {

namespace {

using engine::Debug;

std::string Kilometres(float metres) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f km", metres / 1000.0f);
    return text;
}

// Play has already returned in missions mode, so whatever is not the open road counts as the
// checkpoint course here.
std::string ModeName(int mode) {
    if (mode == GameManager::kOpenRoadMode) return "free drive on the open road";
    return "free drive with the checkpoint course";
}

}  // namespace

void DrivingAutoplay::Start() { StartRoutine(Play()); }

engine::Routine DrivingAutoplay::Play() {
    co_await engine::WaitForSeconds(pause);
    const int mode = SavedKeys::PlayMode.Read();
    if (mode == GameManager::kMissionsMode) {
        Debug::Log("Autoplay: missions mode; the missions' player takes the wheel");
        co_return;
    }
    if (!driver || !driver->Car() || route.empty()) {
        Debug::LogError("Autoplay: there is no car or no road to drive in this scene");
        co_return;
    }
    Debug::Log("Autoplay: " + ModeName(mode) + " in " + CarName() + ", " + Kilometres(SavedKeys::TotalDriven.Read()) +
               " driven in all, " + std::to_string(fuel ? fuel->Gallons() : 0) + " fuel cans");
    // Both listeners are in place before FollowRoute, so no event of the drive is missed. With
    // laps = 2, lap 1 is only reported and lap 2 sets the flag.
    driver->OnLap.AddListener([this](int lap) {
        Report("lap " + std::to_string(lap) + " done");
        if (lap >= laps) finishedLap_ = true;
    });
    driver->OnStranded.AddListener([this] { stranded_ = true; });
    driver->FollowRoute(route, true);

    const float started = engine::Time::time();
    float nextReport = started + reportEvery;
    while (!finishedLap_ && !stranded_) {
        co_await engine::WaitForSeconds(kWatchEvery);
        const float now = engine::Time::time();
        if (now >= nextReport) {
            // Stepping from the last due time, not from now, keeps the reports at 30, 60 and 90
            // seconds after the start.
            nextReport += reportEvery;
            Report("on the road");
        }
        // One limit covers the whole drive: 600 seconds and 2 laps allow 1200 from the start,
        // however they are split.
        if (now - started > lapTimeLimit * static_cast<float>(laps)) {
            Debug::Log("Autoplay: the lap takes too long; giving up on it");
            break;
        }
    }
    if (driver) driver->Halt();
    co_await engine::WaitForSeconds(pause);
    Debug::Log("Autoplay: back to the garage");
    co_await Presses::PressFolded(hand, controls.pauseMenuButton, controls.pauseMenu, controls.mainMenu, "menu");
}

void DrivingAutoplay::Report(const std::string& what) const { Debug::Log("Autoplay: " + what + ", " + Progress()); }

std::string DrivingAutoplay::Progress() const {
    std::string line = Kilometres(distance ? distance->currentDriving : 0.0f) + " driven";
    if (vehicle::CarController* car = driver ? driver->Car() : nullptr) {
        // 30 of 40 reads as 75 %; a capacity of zero reads as 0 % instead of dividing by it.
        const float share = car->fuelTankCapacity > 0.0f ? car->fuelTank / car->fuelTankCapacity : 0.0f;
        line += ", fuel " + std::to_string(static_cast<int>(std::lround(share * 100.0f))) + " %";
    }
    if (fuel) line += ", " + std::to_string(fuel->Gallons()) + " fuel cans";
    return line;
}

std::string DrivingAutoplay::CarName() const {
    vehicle::CarController* car = driver ? driver->Car() : nullptr;
    CarObject* entry = car ? car->GetComponent<CarObject>() : nullptr;
    return entry ? entry->CarName : "the car";
}

}  // namespace autoplay
