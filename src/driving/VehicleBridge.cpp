#include "driving/VehicleBridge.h"

#include "driving/AiVehicleDamagable.h"
#include "driving/DriveCalculator.h"
#include "platform/engine/Find.h"
#include "platform/vehicle/CarController.h"

void VehicleBridge::OnEnable() {
    vehicle::CarController::Created.Subscribe(this, &VehicleBridge::OnCarCreated);
    vehicle::CarController::Damaged.Subscribe(this, &VehicleBridge::OnCarDamaged);
}

void VehicleBridge::OnDisable() {
    vehicle::CarController::Created.Unsubscribe(this, &VehicleBridge::OnCarCreated);
    vehicle::CarController::Damaged.Unsubscribe(this, &VehicleBridge::OnCarDamaged);
}

void VehicleBridge::OnCarCreated(vehicle::CarController* car) {
    // Mission cars are driven by their AI; only the player's drive counts.
    if (!car || car->isAi()) return;
    // What follows the player (the orbit camera, the checkpoint lights) finds the car by its tag.
    car->gameObject()->SetTag(kPlayerTag);
    DriveCalculator* calculator = driveCalculator ? driveCalculator.get() : engine::FindObjectOfType<DriveCalculator>();
    if (calculator) calculator->InitCar(car);
}

void VehicleBridge::OnCarDamaged(vehicle::CarController* car, const physics::Collision&, float directness) {
    if (!car) return;
    if (auto* receiver = car->GetComponent<AiVehicleDamagable>()) receiver->SetDamage(directness);
}
