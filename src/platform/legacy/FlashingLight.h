#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace legacy {

// The car template's flashing lights: while switched on, the lights on the side of the car where
// its target lies blink (both sides when the target is behind), so the driver knows which way to
// turn. Off, or without a target, every light is dark.
class FlashingLight : public engine::Component {
public:
    enum class Side { None, Left, Right, Both };

    engine::Ref<engine::GameObject> target;
    bool isActive = false;
    engine::Ref<engine::GameObject> leftLights;
    engine::Ref<engine::GameObject> rightLights;
    float blinkInterval = 0.5f;  // seconds on, then as long off

    // Where the target lies as the lights show it; None while off or without a target.
    Side side() const;

    void Update() override;

private:
    static void Light(const engine::Ref<engine::GameObject>& lights, bool on);
};

}  // namespace legacy
