#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VirtualClock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DriveInput.h"
#include "support/GameTest.h"

// Flat ground, one physics step per frame, and cars from the vehicle package's builder that can
// be sent into whatever stands ahead of them.
class CrashTest : public GameTest {
protected:
    CrashTest() {
        engine.virtualClock()->SetFrameStep(0.02);
        engine::GameObject* ground = Make("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<physics::BoxCollider>()->SetSize({4000, 1, 4000});
    }
    ~CrashTest() override { vehicle::DriveInput::Player().Release(); }

    vehicle::CarController* Car(vehicle::CarDefinition definition = {}, engine::Vector3 at = {0, 0.4f, 0}) {
        engine::GameObject* go = vehicle::CarBuilder::Build(definition);
        go->transform()->SetPosition(at);
        return go->GetComponent<vehicle::CarController>();
    }
    // Settles the car on its wheels, then sends it along +z at `kmh` into what lies ahead.
    void DriveInto(vehicle::CarController* car, float kmh, double seconds) {
        RunFor(1);
        car->rigidbody()->SetVelocity({0, 0, kmh / 3.6f});
        vehicle::DriveInput::Player().throttle = 0.3f;
        RunFor(seconds);
        vehicle::DriveInput::Player().Release();
    }
    engine::GameObject* Wall(engine::Vector3 at) {
        engine::GameObject* wall = Make("Wall");
        wall->transform()->SetPosition(at);
        wall->AddComponent<physics::BoxCollider>()->SetSize({10, 2, 1});
        return wall;
    }
};
