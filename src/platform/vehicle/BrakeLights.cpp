/*
 * Looks for the car until it is found, then switches the lamps object only when its lit state
 * changes.
 */
#include "platform/vehicle/BrakeLights.h"

#include "platform/vehicle/CarController.h"

namespace vehicle {

void BrakeLights::Update() {
    if (!car_) car_ = GetComponent<CarController>();
    engine::GameObject* shown = lamps.get();
    if (!shown) return;
    const bool lit = car_ && car_->brakeInput() >= threshold;
    if (shown->activeSelf() != lit) shown->SetActive(lit);
}

}  // namespace vehicle
