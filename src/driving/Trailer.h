#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace physics {
class RigidBody;
class WheelCollider;
}  // namespace physics

// A trailer behind a car: its wheel models follow its wheel colliders, and while it is in use
// its grounded wheels get a small push so it rolls rather than drags.
class Trailer : public engine::Component {
public:
    std::vector<engine::Ref<physics::WheelCollider>> Wheel_Colliders;
    std::vector<engine::Ref<engine::GameObject>> Wheel_Transforms;  // the models, same order
    engine::Ref<physics::RigidBody> rigid;
    engine::Vector3 centerOfMass;
    bool isActive = false;

    static constexpr float kRollingTorque = 0.5f;

    void Start() override;
    void Update() override;
    // In use: the lights blink and the trailer collides with the car towing it.
    void SetActive(bool state);
};
