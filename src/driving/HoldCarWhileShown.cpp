/*
 * Holds the active player car when the panel is enabled and remembers that same car, so disabling
 * releases it even if another has become active since.
 */
#include "driving/HoldCarWhileShown.h"

#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"

void HoldCarWhileShown::OnEnable() {
    vehicle::VehicleSceneManager* vehicles = vehicle::VehicleSceneManager::Instance();
    vehicle::CarController* car = vehicles ? vehicles->activePlayerVehicle() : nullptr;
    if (!car) return;
    car->Hold(true);
    held_ = car;
}

void HoldCarWhileShown::OnDisable() {
    if (vehicle::CarController* car = held_.get()) car->Hold(false);
    held_ = nullptr;
}
