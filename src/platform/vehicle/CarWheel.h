#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/physics/WheelCollider.h"

namespace vehicle {

// One wheel of a car and what the car does with it.
struct CarWheel {
    engine::Ref<physics::WheelCollider> collider;
    // The wheel's graphics, put on the collider's pose every frame (may be empty).
    engine::Ref<engine::GameObject> model;
    bool steer = false;
    bool power = true;
    bool handbrake = false;
};

}  // namespace vehicle
