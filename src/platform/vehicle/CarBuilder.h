#pragma once
#include "platform/engine/Prefab.h"
#include "platform/vehicle/CarDefinition.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace vehicle {

// Assembles a complete drivable car: the root carries the rigid body and the car controller
// (and an AI controller for an AI car), "Body" the box collider of the shell, and "Wheel FL",
// "Wheel FR", "Wheel RL", "Wheel RR" the wheel colliders, each with a "Model" child that the
// car keeps on the wheel's pose. Meshes for the shell and the wheels are the scene's to add.
class CarBuilder {
public:
    // Every field is set before any component's Awake.
    static engine::GameObject* Build(const CarDefinition& definition, engine::Transform* parent = nullptr);
    static engine::Prefab MakePrefab(CarDefinition definition);
};

}  // namespace vehicle
