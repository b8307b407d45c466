#include "driving/VehicleBridge.h"

#include "driving/DriveCalculator.h"
#include "platform/engine/Find.h"
#include "platform/vehicle/CarController.h"

void VehicleBridge::OnEnable() { vehicle::CarController::Created.Subscribe(this, &VehicleBridge::OnCarCreated); }

void VehicleBridge::OnDisable() { vehicle::CarController::Created.Unsubscribe(this, &VehicleBridge::OnCarCreated); }

void VehicleBridge::OnCarCreated(vehicle::CarController* car) {
    // Mission cars are driven by their AI; only the player's drive counts.
    if (!car || car->isAi()) return;
    DriveCalculator* calculator = driveCalculator ? driveCalculator.get() : engine::FindObjectOfType<DriveCalculator>();
    if (calculator) calculator->InitCar(car);
}
