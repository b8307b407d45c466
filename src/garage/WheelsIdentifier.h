#pragma once
#include "platform/engine/Component.h"

// Names the position of a wheel object on its car.
class WheelsIdentifier : public engine::Component {
public:
    enum class TypeOfWheel : int { SelectWheelType = 0, FrontLeft = 1, FrontRight = 2, RearLeft = 3, RearRight = 4 };

    TypeOfWheel Wheel = TypeOfWheel::SelectWheelType;
};
