#pragma once
#include "platform/model/Model.h"

// The shipped tyre and the garage's rims, each facing out along +X (a left wheel's model is
// turned round), centred on the wheel's axle, at the size of scenes::CarModels::kTyreRadius.
class WheelModelMaker {
public:
    static model::Model Tyre();
    // Rim `design` of the range (scenes::RimRange), in its colour.
    static model::Model Rim(int design);
};
