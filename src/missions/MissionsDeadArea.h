#pragma once
#include "platform/engine/Component.h"
#include "platform/physics/TriggerListener.h"

// An out-of-bounds area during missions: the first car to enter it puts the player's car back on
// the mission's start point. It fires once per scene run.
class MissionsDeadArea : public engine::Component, public physics::ITriggerListener {
public:
    bool isDead = false;

    void OnTriggerEnter(physics::Collider& other) override;
};
