#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

// Runs an event list once, when the component starts.
class OnStartEvent : public engine::Component {
public:
    engine::Event<> OnStart;

    void Start() override { OnStart.Invoke(); }
};
