#pragma once
#include "platform/engine/Component.h"
#include "platform/physics/CollisionListener.h"

namespace physics {
struct Collision;
}

// A roadside prop that a car knocks flying: the first car to hit it gives it a body and a shove
// along the car's heading, and the prop is gone 5 s later. Hits while it flies only bounce it.
class BreakableObjects : public engine::Component, public physics::ICollisionListener {
public:
    static constexpr float kMass = 50.0f;
    static constexpr float kPushForce = 20000.0f;
    static constexpr float kLifetimeAfterHit = 5.0f;

    void OnCollisionEnter(const physics::Collision& collision) override;
};
