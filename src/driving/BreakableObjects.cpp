#include "driving/BreakableObjects.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/CarController.h"

namespace {

// The object that did the hitting: the body's object when the touching collider is part of a
// body (a car's shell hangs below the car), else the collider's own.
engine::GameObject* Hitter(const physics::Collision& collision) {
    if (const physics::RigidBody* body = collision.rigidbody.get()) return body->gameObject();
    return collision.gameObject.get();
}

}  // namespace

void BreakableObjects::OnCollisionEnter(const physics::Collision& collision) {
    engine::GameObject* other = Hitter(collision);
    if (!other) return;
    const auto* car = other->GetComponent<vehicle::CarController>();
    if (!car || GetComponent<physics::RigidBody>()) return;

    auto* body = gameObject()->AddComponent<physics::RigidBody>();
    body->SetMass(kMass);
    body->AddForce(car->transform()->forward() * kPushForce);
    Destroy(gameObject(), kLifetimeAfterHit);
}
