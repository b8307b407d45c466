#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Navigation.h"

namespace ui {

// Base of the controls the player presses: buttons, sliders, toggles, lists, text fields. A
// press makes the control's object the event system's current selection.
class Selectable : public engine::Component, public IPointerDownHandler {
public:
    // Where the arrow keys go from here.
    Navigation navigation;

    bool interactable() const { return interactable_; }
    // Switching off a control that is the current selection clears the selection.
    void SetInteractable(bool interactable);
    // Interactable, and no canvas group above it forbids interaction.
    bool IsInteractable() const;

    // Makes this object the current selection of the current event system (if there is one).
    void Select();

    // A press of the primary button selects the control when it can be pressed.
    void OnPointerDown(PointerEventData& eventData) override;

protected:
    // What a press needs: active, enabled and interactable.
    bool CanBePressed() const { return isActiveAndEnabled() && IsInteractable(); }

private:
    bool interactable_ = true;
};

}  // namespace ui
