/*
 * Sums the contact normals and normalizes, so each contact weighs the same.
 */
#include "platform/physics/Collision.h"

namespace physics {

engine::Vector3 Collision::AverageNormal() const {
    engine::Vector3 sum;
    for (const ContactPoint& c : contacts) sum += c.normal;
    return sum.normalized();
}

}  // namespace physics
