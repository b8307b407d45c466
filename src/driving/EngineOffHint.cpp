/*
 * Shows a hint while the player presses the throttle of a car that has fuel but whose engine is
 * off. Each frame updates a countdown, and the hint is visible while time remains.
 */
#include "driving/EngineOffHint.h"

#include "platform/engine/Time.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DriveInput.h"
#include "platform/vehicle/VehicleSceneManager.h"

void EngineOffHint::Update() {
    vehicle::VehicleSceneManager* vehicles = vehicle::VehicleSceneManager::Instance();
    const vehicle::CarController* car = vehicles ? vehicles->activePlayerVehicle() : nullptr;
    const bool off = car && !car->engineRunning && car->fuelTank > 0.0f;
    if (off && vehicle::DriveInput::Player().throttle > 0.0f)
        shownFor_ = showSeconds;
    else if (!off)
        shownFor_ = 0.0f;
    else
        shownFor_ -= engine::Time::unscaledDeltaTime();
    // Releasing the throttle lets the countdown run out, whereas a running engine, an empty tank
    // or no active car clears it at once.
    const bool shown = shownFor_ > 0.0f;
    if (hint && hint->activeSelf() != shown) hint->SetActive(shown);
}
