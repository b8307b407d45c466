#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/physics/TriggerListener.h"

// A one-shot zone: reports the first car that enters it, then ignores every other.
class DeadTrigger : public engine::Component, public physics::ITriggerListener {
public:
    engine::Event<> OnDead;
    bool isDead = false;

    void OnTriggerEnter(physics::Collider& other) override;
};
