/*
 * Classifies a collider by searching it and its parents for controllers. Both kinds of car must
 * pass IsCar first; without that test, scenery with no controller at all would count as the
 * player's car.
 */
#include "missions/CarIdentity.h"

#include "platform/physics/Collider.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarController.h"

vehicle::CarController* CarIdentity::CarOf(const physics::Collider& collider) {
    return collider.GetComponentInParent<vehicle::CarController>();
}

bool CarIdentity::IsAiCar(const physics::Collider& collider) {
    return IsCar(collider) && collider.GetComponentInParent<vehicle::AiCarController>() != nullptr;
}

bool CarIdentity::IsPlayerCar(const physics::Collider& collider) {
    return IsCar(collider) && collider.GetComponentInParent<vehicle::AiCarController>() == nullptr;
}
