#pragma once

namespace physics {
class Collider;
}
namespace vehicle {
class CarController;
}

// Tells the mission triggers what touched them: a car is an object with the vehicle package's
// car controller on itself or a parent, an AI car one that also has an AI controller there, and
// the player's car a car without one.
class CarIdentity {
public:
    static vehicle::CarController* CarOf(const physics::Collider& collider);
    static bool IsCar(const physics::Collider& collider) { return CarOf(collider) != nullptr; }
    static bool IsAiCar(const physics::Collider& collider);
    static bool IsPlayerCar(const physics::Collider& collider);
};
