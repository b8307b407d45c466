#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vehicle {
class CarController;
}

// On a panel that asks the player to read and choose (a mission's details, its result): while it
// shows, the player's car is held on its brakes, so it does not roll on into a wall under it.
class HoldCarWhileShown : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<vehicle::CarController> held_;
};
