/*
 * Builds a car's object tree from a CarDefinition: the root with its rigid body, the shell with
 * its box, the controller, the four wheels of the kWheels table and, if asked for, an AI
 * controller. MakeWheel makes one wheel object and returns the CarWheel entry that Build stores in
 * the controller. MakePrefab wraps Build so that the same car can be made again and again.
 */
#include "platform/vehicle/CarBuilder.h"

#include "platform/engine/AwakeBatch.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarController.h"

namespace vehicle {

using engine::GameObject;
using engine::Vector3;

namespace {

struct WheelPlace {
    const char* name;
    float side;  // -1 left, +1 right
    bool front;
};
constexpr WheelPlace kWheels[] = {
    {"Wheel FL", -1, true}, {"Wheel FR", 1, true}, {"Wheel RL", -1, false}, {"Wheel RR", 1, false}};

CarWheel MakeWheel(const CarDefinition& d, GameObject* root, const WheelPlace& place) {
    GameObject* go = GameObject::Create(place.name, root->transform());
    go->SetLayer(d.layer);
    // Half the track width goes to each side: a trackWidth of 1.6 puts the wheels at x = -0.8 and
    // 0.8.
    go->transform()->SetLocalPosition(
        {place.side * d.trackWidth * 0.5f, d.wheelMountHeight, place.front ? d.frontAxle : d.rearAxle});
    auto* w = go->AddComponent<physics::WheelCollider>();
    w->radius = d.wheelRadius;
    w->mass = d.wheelMass;
    w->suspensionDistance = d.suspensionDistance;
    w->suspensionSpring = {d.suspensionSpring, d.suspensionDamper};
    w->forwardFriction.grip = d.forwardGrip;
    w->sidewaysFriction.grip = d.sidewaysGrip;
    GameObject* model = GameObject::Create("Model", go->transform());
    model->SetLayer(d.layer);

    CarWheel wheel;
    wheel.collider = w;
    wheel.model = model;
    wheel.steer = place.front;
    // With Front the comparison holds for the front wheels; with Rear its left side is false, so
    // it holds for the rear ones.
    wheel.power =
        d.drive == CarController::DriveWheels::All || (d.drive == CarController::DriveWheels::Front) == place.front;
    wheel.handbrake = !place.front;
    return wheel;
}

}  // namespace

GameObject* CarBuilder::Build(const CarDefinition& d, engine::Transform* parent) {
    // Lives until the return, so Awake waits while the fields are set; otherwise the controller
    // would wake with no wheels and search for them itself.
    engine::AwakeBatch batch;
    GameObject* root = GameObject::Create(d.name, parent);
    root->SetLayer(d.layer);

    auto* body = root->AddComponent<physics::RigidBody>();
    body->SetMass(d.mass);
    body->SetCenterOfMass(d.centerOfMass);
    body->SetInterpolation(d.interpolation);

    GameObject* shell = GameObject::Create("Body", root->transform());
    shell->SetLayer(d.layer);
    auto* box = shell->AddComponent<physics::BoxCollider>();
    box->SetSize(d.bodySize);
    box->SetCenter(d.bodyCenter);

    auto* car = root->AddComponent<CarController>();
    car->maxSpeed = d.maxSpeed;
    car->engineTorque = d.engineTorque;
    car->brakeTorque = d.brakeTorque;
    car->drive = d.drive;
    car->wheels.reserve(4);
    for (const WheelPlace& place : kWheels) car->wheels.push_back(MakeWheel(d, root, place));

    if (d.ai) root->AddComponent<AiCarController>()->maximumSpeed = d.aiMaximumSpeed;
    return root;
}

engine::Prefab CarBuilder::MakePrefab(CarDefinition definition) {
    std::string name = definition.name;
    // The lambda keeps its own copy of the definition, so later builds do not depend on the
    // caller's.
    return engine::Prefab(std::move(name),
                          [definition](engine::Transform* parent) { return Build(definition, parent); });
}

}  // namespace vehicle
