#pragma once
#include "platform/engine/Component.h"
#include "platform/physics/TriggerListener.h"

// A meeting point's volume: a car arriving there is offered the mission's details.
class MissionPointerTrigger : public engine::Component, public physics::ITriggerListener {
public:
    void OnTriggerEnter(physics::Collider& other) override;
};
