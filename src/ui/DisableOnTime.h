#pragma once
#include "platform/engine/Component.h"

// Hides its own object a while after it starts (notices that go away by themselves).
class DisableOnTime : public engine::Component {
public:
    float timeToDisable = 1.0f;  // seconds of game time

    void Start() override;

private:
    engine::Routine DisableLater();
};
