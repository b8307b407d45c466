#pragma once
#include <string>

#include "platform/engine/Vector3.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/CarController.h"

namespace vehicle {

// What CarBuilder makes a car from. The defaults are a mid-size road car of 1.5 t; fill in what
// differs with designated initialisers: CarDefinition{.name = "Rex", .maxSpeed = 180.0f}.
// Lengths in metres, the car's frame has +Z forward and +Y up, its origin between the wheel mounts.
struct CarDefinition {
    std::string name = "Car";
    int layer = 0;

    float mass = 1500.0f;
    engine::Vector3 bodySize{1.8f, 0.9f, 4.2f};
    engine::Vector3 bodyCenter{0.0f, 0.55f, 0.0f};
    engine::Vector3 centerOfMass{0.0f, 0.2f, 0.0f};
    physics::RigidBody::Interpolation interpolation = physics::RigidBody::Interpolation::None;

    float wheelRadius = 0.35f;
    float wheelMass = 20.0f;
    float trackWidth = 1.6f;
    float frontAxle = 1.35f;
    float rearAxle = -1.3f;
    float wheelMountHeight = 0.2f;
    float suspensionDistance = 0.25f;
    float suspensionSpring = 35000.0f;
    float suspensionDamper = 4000.0f;
    float forwardGrip = 1.2f;
    float sidewaysGrip = 1.1f;
    CarController::DriveWheels drive = CarController::DriveWheels::All;

    float maxSpeed = 140.0f;
    float engineTorque = 1000.0f;
    float brakeTorque = 1000.0f;

    // An AI car gets an AI controller with this top speed (its waypoints are the scene's to set).
    bool ai = false;
    float aiMaximumSpeed = 80.0f;
};

}  // namespace vehicle
