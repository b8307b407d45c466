/*
 * Shows the refuelling screen on the first entry and hides it on an exit.
 */
#include "driving/FuelTrigger.h"

void FuelTrigger::OnTriggerEnter(physics::Collider&) {
    if (entered) return;
    entered = true;
    if (FuelUI) FuelUI->SetActive(true);
}

void FuelTrigger::OnTriggerExit(physics::Collider&) {
    entered = false;
    if (FuelUI) FuelUI->SetActive(false);
}
