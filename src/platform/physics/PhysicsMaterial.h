#pragma once

namespace physics {

// Surface values of a collider.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;
};

}  // namespace physics
