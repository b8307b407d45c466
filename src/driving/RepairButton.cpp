/*
 * Shows the repair button after a player collision and hides it again once a repair is requested,
 * listening to the collision event between OnEnable and OnDisable.
 */
#include "driving/RepairButton.h"

#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"

void RepairButton::OnEnable() {
    vehicle::CarController::PlayerCollision.Subscribe(this, &RepairButton::OnPlayerCollision);
}

void RepairButton::OnDisable() {
    vehicle::CarController::PlayerCollision.Unsubscribe(this, &RepairButton::OnPlayerCollision);
}

void RepairButton::OnPlayerCollision(vehicle::CarController*, const physics::Collision&) {
    engine::GameObject* button = RepairButtonUI.get();
    if (button && !button->activeSelf()) button->SetActive(true);
}

void RepairButton::Repair() {
    // This only raises a flag for the vehicle code to act on; the button is hidden even when there
    // is no active car.
    if (vehicle::VehicleSceneManager* manager = vehicle::VehicleSceneManager::Instance())
        if (vehicle::CarController* car = manager->activePlayerVehicle()) car->repairNow = true;
    if (engine::GameObject* button = RepairButtonUI.get()) button->SetActive(false);
}
