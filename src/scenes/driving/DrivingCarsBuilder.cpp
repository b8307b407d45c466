/*
 * Takes the container of cars from CarFactory and prepares each one for the road: engine off, a
 * start sound, and its number for skin and rims. That number is the car's place in the container,
 * so a change in the catalogue's order changes which saved skin and rim a car looks up.
 */
#include "scenes/driving/DrivingCarsBuilder.h"

#include "driving/EngineStartStop.h"
#include "garage/CarSkinLoader.h"
#include "garage/RingParent.h"
#include "platform/engine/GameObject.h"
#include "platform/vehicle/CarController.h"
#include "scenes/cars/CarFactory.h"
#include "scenes/driving/DrivingSounds.h"

namespace scenes {

engine::GameObject* DrivingCarsBuilder::Build(const CarCatalogue& catalogue) {
    engine::GameObject* container = CarFactory::BuildContainer(catalogue, "Cars", false);
    engine::Transform* cars = container->transform();
    for (int i = 0; i < cars->childCount(); ++i) {
        engine::GameObject* car = cars->GetChild(i)->gameObject();
        // A car without a controller still gets the other parts.
        if (auto* controller = car->GetComponent<vehicle::CarController>()) controller->engineRunning = false;
        car->AddComponent<EngineStartStop>()->EngineStartSound = DrivingSounds::EngineStart();
        car->AddComponent<CarSkinLoader>()->carIndex = i;
        // The car wears its own rim on the road, as it wears its own skin.
        for (RingParent* rims : car->GetComponentsInChildren<RingParent>(true)) rims->carIndex = i;
    }
    return container;
}

}  // namespace scenes
