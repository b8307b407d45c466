#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace picking {

// Where presses on the screen reach objects in the world: while enabled, each press of the pointer
// or touch the input layer announces (input::Input::OnPointerDown) picks the collider under it,
// seen through the main camera, and sends OnMouseDown to the enabled components of that collider's
// object. Input and physics know nothing of each other; a scene that takes presses on its objects
// carries one picker. A press that lands on an interface element taking presses stays there.
// The picker also tells the event system what lies under a press that misses the interface, so
// that object takes the press's drag (begin, drag, end) and release as a control would.
class PointerPicker : public engine::Component {
public:
    // Takes the presses that land on nothing in the world that handles pointer events (the
    // garage's floor and sky turn its camera); none when unset.
    engine::Ref<engine::GameObject> backdrop;

    void OnEnable() override;
    void OnDisable() override;

    // A press at a screen position (pixels, origin bottom left).
    void Pick(engine::Vector3 screenPosition);
    // The object a press at a screen position reaches in the world: the collider's object under
    // it when that (or a parent) handles pointer events, else the backdrop.
    engine::GameObject* PointerTarget(engine::Vector2 screenPosition) const;

private:
    uint64_t subscription_ = 0;
};

}  // namespace picking
