/*
 * Keeps this object where the player's car will be in lead seconds at its present velocity.
 */
#include "scenes/missions/PursuitLure.h"

#include "platform/engine/Transform.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"

namespace scenes {

void PursuitLure::OnEnable() { Update(); }

void PursuitLure::Update() {
    vehicle::VehicleSceneManager* scene = vehicle::VehicleSceneManager::Instance();
    vehicle::CarController* car = scene ? scene->activePlayerVehicle() : nullptr;
    // With no player car the lure stays where it last was.
    if (!car) return;
    engine::Vector3 at = car->transform()->position();
    // At a velocity of 20 and a lead of 0.5 this adds 10.
    if (const physics::RigidBody* body = car->rigidbody()) at += body->velocity() * lead;
    transform()->SetPosition(at);
}

}  // namespace scenes
