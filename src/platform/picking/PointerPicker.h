#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace picking {

// Where presses on the screen reach objects in the world: while enabled, each press of the pointer
// or touch the input layer announces (input::Input::OnPointerDown) picks the collider under it,
// seen through the main camera, and sends OnMouseDown to the enabled components of that collider's
// object. Input and physics know nothing of each other; a scene that takes presses on its objects
// carries one picker. A press that lands on an interface element taking presses stays there.
class PointerPicker : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // A press at a screen position (pixels, origin bottom left).
    void Pick(engine::Vector3 screenPosition);

private:
    uint64_t subscription_ = 0;
};

}  // namespace picking
