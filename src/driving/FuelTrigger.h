#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/physics/TriggerListener.h"

// A fuel station: shows the refuelling screen while something is inside its trigger volume.
class FuelTrigger : public engine::Component, public physics::ITriggerListener {
public:
    engine::Ref<engine::GameObject> FuelUI;
    bool entered = false;

    void OnTriggerEnter(physics::Collider& other) override;
    // The first collider to leave hides the screen, even if another is still inside.
    void OnTriggerExit(physics::Collider& other) override;
};
