#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// Tells a player who gives it throttle with the engine off what is missing: `hint` ("START THE
// ENGINE") shows while they try and a moment after, and goes once the engine runs.
class EngineOffHint : public engine::Component {
public:
    engine::Ref<engine::GameObject> hint;
    float showSeconds = 2.0f;  // after the last try

    void Update() override;

private:
    float shownFor_ = 0.0f;  // left, in seconds of real time: it also helps under a pause
};
