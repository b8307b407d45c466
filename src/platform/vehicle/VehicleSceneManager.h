#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vehicle {

class CarController;

// Knows which car the player drives in the loaded scene: the car most recently activated for the
// player (a car without an AI controller), or none. One per scene; it is created with the first
// player car when the scene has none.
class VehicleSceneManager final : public engine::Component {
public:
    static VehicleSceneManager* Instance() { return instance_.get(); }
    static VehicleSceneManager& Ensure();

    CarController* activePlayerVehicle() const { return activePlayerVehicle_.get(); }
    void SetActivePlayerVehicle(CarController* car);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<VehicleSceneManager> instance_;
    engine::Ref<CarController> activePlayerVehicle_;
};

}  // namespace vehicle
