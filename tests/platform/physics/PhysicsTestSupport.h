/*
 * Gives physics tests a fixture with a fixed frame length and short makers for common objects.
 * Each maker creates a named object, places it and adds a collider; those for moving things also
 * add a body and return it, while the static ones return the object. Tests then advance the scene
 * with Steps.
 */
#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineTest.h"

// An engine whose frames each run exactly one fixed step, and helpers for the usual bodies.
class PhysicsTest : public EngineTest {
protected:
    // At 0.02 s a frame, Steps(50) is one second of simulated time.
    PhysicsTest() { engine.virtualClock()->SetFrameStep(0.02); }

    void Steps(int n) { RunFrames(n); }

    // The box is 1 high and centred at -0.5, so its top is at y = 0 and a resting ball's centre
    // sits at its radius.
    engine::GameObject* Ground(float size = 200.0f) {
        engine::GameObject* go = Make("Ground");
        go->transform()->SetPosition({0, -0.5f, 0});
        go->AddComponent<physics::BoxCollider>()->SetSize({size, 1, size});
        return go;
    }
    engine::GameObject* StaticBox(const std::string& name, engine::Vector3 at, engine::Vector3 size) {
        engine::GameObject* go = Make(name);
        go->transform()->SetPosition(at);
        go->AddComponent<physics::BoxCollider>()->SetSize(size);
        return go;
    }
    physics::RigidBody* Ball(const std::string& name, engine::Vector3 at, float radius = 0.5f, float mass = 1.0f) {
        engine::GameObject* go = Make(name);
        go->transform()->SetPosition(at);
        go->AddComponent<physics::SphereCollider>()->SetRadius(radius);
        auto* body = go->AddComponent<physics::RigidBody>();
        body->SetMass(mass);
        return body;
    }
    physics::RigidBody* Crate(const std::string& name, engine::Vector3 at, engine::Vector3 size = {1, 1, 1},
                              float mass = 1.0f) {
        engine::GameObject* go = Make(name);
        go->transform()->SetPosition(at);
        go->AddComponent<physics::BoxCollider>()->SetSize(size);
        auto* body = go->AddComponent<physics::RigidBody>();
        body->SetMass(mass);
        return body;
    }
};
