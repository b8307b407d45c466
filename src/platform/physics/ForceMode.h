#pragma once

namespace physics {

// How a force passed to a rigid body is applied.
enum class ForceMode {
    Force,           // newtons, over the next step, scaled by the mass
    Acceleration,    // metres per second squared, over the next step, whatever the mass
    Impulse,         // newton seconds, at once, scaled by the mass
    VelocityChange,  // metres per second, at once, whatever the mass
};

}  // namespace physics
