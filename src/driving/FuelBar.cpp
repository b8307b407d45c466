/*
 * Follows one car's tank, fills the two gauges from that car and cuts the engine when the tank is
 * nearly dry. Update adopts the active player vehicle while no car is set and then keeps to it.
 * The FuelEnd flag makes the stop happen once per dry spell: Update sets it, and Refilled clears
 * it after filling the tank and restarting the car.
 */
#include "driving/FuelBar.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"

namespace {
vehicle::CarController* ActiveCar() {
    vehicle::VehicleSceneManager* manager = vehicle::VehicleSceneManager::Instance();
    return manager ? manager->activePlayerVehicle() : nullptr;
}
}  // namespace

float FuelBar::TankCapacity() const { return car ? car->fuelTankCapacity : 0.0f; }

float FuelBar::Tank() const { return car ? car->fuelTank : 0.0f; }

void FuelBar::Update() {
    vehicle::VehicleSceneManager* manager = vehicle::VehicleSceneManager::Instance();
    if (!manager) return;
    if (vehicle::CarController* active = manager->activePlayerVehicle(); active && !car) car = active;
    vehicle::CarController* tracked = car.get();
    if (!tracked) return;

    // The gauge clamps to 0..1 and reads an empty tank of no size (0 / 0) as empty.
    float fill = tracked->fuelTank * (100.0f / tracked->fuelTankCapacity) / 100.0f;
    // With no capacity, 100 / 0 is infinite and an empty tank times that is NaN, which is caught
    // before the clamp because ordered comparisons with NaN are false.
    fill = std::isnan(fill) ? 0.0f : engine::Mathf::Clamp01(fill);
    if (ui::Image* gauge = fuelInfo.get()) {
        gauge->SetFillAmount(fill);
        fill = gauge->fillAmount();
    }
    // A tank of 60 with 4 left reads about 0.067 and stops the car; with 5 left it reads about
    // 0.083 and drives on.
    if (fill <= kDryFill && !FuelEnd) {
        FuelEnd = true;
        OnFuelEnd.Invoke();
        StopCar();
    }
    // The reference is read again because OnFuelEnd listeners may have run since the first read
    // and changed it.
    if (vehicle::CarController* still = car.get(); still && still->nosLevel < 100.0f)
        if (ui::Image* nos = NosInfo.get()) nos->SetFillAmount(still->nosLevel / 100.0f);
}

void FuelBar::StopCar() {
    engine::Debug::Log("Stopping Reason is fuel");
    vehicle::CarController* active = ActiveCar();
    if (!active) return;
    active->engineRunning = false;
    active->canControl = false;
    if (physics::RigidBody* body = active->rigidbody()) body->SetVelocity(engine::Vector3::zero());
}

void FuelBar::StartCar() {
    engine::Debug::Log("Starting car");
    vehicle::CarController* active = ActiveCar();
    if (!active) return;
    active->engineRunning = true;
    active->canControl = true;
}

void FuelBar::Refilled() {
    if (vehicle::CarController* active = ActiveCar()) {
        // The tracked car's capacity; before the gauge has picked a car, the active car's own.
        const vehicle::CarController* sized = car ? car.get() : active;
        active->fuelTank = sized->fuelTankCapacity;
    }
    StartCar();
    // This arms the dry check in Update again; were the tank still low, the next Update would stop
    // the car once more.
    FuelEnd = false;
}
