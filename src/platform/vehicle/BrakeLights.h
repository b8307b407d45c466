#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace vehicle {

class CarController;

// Shows a car's glowing brake lamps while its driver brakes (CarController::brakeInput), on the
// car's root beside its controller.
class BrakeLights : public engine::Component {
public:
    engine::Ref<engine::GameObject> lamps;
    // The pedal pressed this far or more lights them.
    float threshold = 0.05f;

    void Update() override;

private:
    engine::Ref<CarController> car_;
};

}  // namespace vehicle
