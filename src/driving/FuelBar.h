#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class Image;
}
namespace vehicle {
class CarController;
}

// The driving screen's tank and NOS gauges. It stops the car when the tank is nearly dry and
// starts it again after a refill.
class FuelBar : public engine::Component {
public:
    engine::Ref<ui::Image> fuelInfo;
    engine::Ref<ui::Image> NosInfo;
    // From the moment the tank ran dry until the next refill.
    bool FuelEnd = false;
    // Raised once when the tank runs dry.
    engine::Event<> OnFuelEnd;
    // The car whose tank is shown: the active player vehicle, once there is one.
    engine::Ref<vehicle::CarController> car;

    float TankCapacity() const;
    float Tank() const;
    void StopCar();
    void StartCar();
    // A can went into the tank: full again, and the car runs.
    void Refilled();

    void Update() override;

    // At or below this share of the tank the car is stopped.
    static constexpr float kDryFill = 0.075f;
};
