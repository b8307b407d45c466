#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace physics {
struct Collision;
}
namespace vehicle {
class CarController;
}

// Offers a repair once the player's car has crashed; the button's press has the vehicle package
// mend the active player vehicle. It listens for crashes while enabled.
class RepairButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> RepairButtonUI;

    // The button's action.
    void Repair();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerCollision(vehicle::CarController* car, const physics::Collision& collision);
};
