/*
 * Sorts each collider entering the zone into player car, AI car or neither, raising the matching
 * event.
 */
#include "missions/OnObjectTrigger.h"

#include "missions/CarIdentity.h"

void OnObjectTrigger::OnTriggerEnter(physics::Collider& other) {
    if (CarIdentity::IsPlayerCar(other))
        OnPlayerEnter.Invoke();
    else if (CarIdentity::IsAiCar(other))
        OnAiEnter.Invoke();
}
