#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vehicle {

class CarController;

// The package's driving camera: follows a car from behind and above, easing after it. Put it on
// the object of the scene's camera.
class VehicleCamera final : public engine::Component {
public:
    // The car to follow; empty follows the active player vehicle.
    engine::Ref<CarController> target;
    float distance = 6.0f;
    float height = 2.2f;
    float lookHeight = 1.0f;
    float positionDamping = 6.0f;  // higher catches up faster
    float rotationDamping = 4.0f;

    CarController* Followed() const;
    // Straight to its place behind the car, without easing (after a teleport or at the start).
    void Snap();

    void LateUpdate() override;

private:
    void Follow(float blendPosition, float blendRotation);
};

}  // namespace vehicle
