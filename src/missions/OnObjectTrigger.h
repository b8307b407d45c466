#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/physics/TriggerListener.h"

// A zone that tells the player's car from AI cars (start points, finish lines); anything that is
// not a car is ignored. It fires on every entry.
class OnObjectTrigger : public engine::Component, public physics::ITriggerListener {
public:
    engine::Event<> OnPlayerEnter;
    engine::Event<> OnAiEnter;

    void OnTriggerEnter(physics::Collider& other) override;
};
