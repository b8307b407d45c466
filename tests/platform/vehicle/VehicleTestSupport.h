/*
 * Sets up a driving test's world: the constructor fixes the frame step and lays the ground, then
 * Car builds a vehicle above it and Seconds lets simulated time pass.
 */
#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VirtualClock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DriveInput.h"
#include "support/EngineTest.h"

// Flat ground a few kilometres wide, one fixed step per frame, and cars from the builder.
class VehicleTest : public EngineTest {
protected:
    VehicleTest() {
        engine.virtualClock()->SetFrameStep(0.02);
        engine::GameObject* ground = Make("Ground");
        // A box one unit high centred at y = -0.5 has its top face at y = 0, so the default car
        // height of 0.4 is measured from the ground.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<physics::BoxCollider>()->SetSize({4000, 1, 4000});
    }

    vehicle::CarController* Car(vehicle::CarDefinition definition = {}, engine::Vector3 at = {0, 0.4f, 0}) {
        engine::GameObject* go = vehicle::CarBuilder::Build(definition);
        go->transform()->SetPosition(at);
        return go->GetComponent<vehicle::CarController>();
    }
    static vehicle::DriveInput& Player() { return vehicle::DriveInput::Player(); }
    void Seconds(double s) { RunFor(s); }
};
