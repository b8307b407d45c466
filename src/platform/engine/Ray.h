/*
 * A start point and a heading; GetPoint's argument is a true distance because direction has unit
 * length.
 */
#pragma once
#include "platform/engine/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
