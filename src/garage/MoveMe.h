#pragma once
#include "platform/engine/Component.h"

// Shuttles its object along its forward axis between world z −260 and 0, delta units a frame.
class MoveMe : public engine::Component {
public:
    void Update() override;

    static constexpr float kNearEnd = 0.0f;
    static constexpr float kFarEnd = -260.0f;
    bool movingForward() const { return forwarding; }

private:
    bool forwarding = false;
    float delta = 0.5f;
};
