#pragma once
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Navigation.h"

namespace ui {

class Graphic;

// Base of the controls the player presses: buttons, sliders, toggles, lists, text fields. A
// press makes the control's object the event system's current selection. The control's state
// (pointer on it, held down, selected, locked) tints its target graphic, fading between tints,
// so the player sees what a press would do before making it.
class Selectable : public engine::Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Where the arrow keys go from here.
    Navigation navigation;

    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    // The tint of each state; the graphic's own colour is multiplied by it (times colorMultiplier).
    struct ColorBlock {
        engine::Color normalColor = engine::Color::white();
        engine::Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        engine::Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
        engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
        // Seconds (unscaled: a paused game's menus still answer) to move to a new state's tint.
        float fadeDuration = 0.1f;
    };

    ColorBlock colors;
    // What the state tints; when empty, the graphic on the control's own object.
    engine::Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    // Switching off a control that is the current selection clears the selection.
    void SetInteractable(bool interactable);
    // Interactable, and no canvas group above it forbids interaction.
    bool IsInteractable() const;

    // Makes this object the current selection of the current event system (if there is one).
    void Select();

    // Locked beats held down, which beats selected, which beats the mouse resting on it.
    SelectionState currentSelectionState() const;

    // A press of the primary button selects the control when it can be pressed.
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void LateUpdate() override;
    void OnDisable() override;

protected:
    // What a press needs: active, enabled and interactable.
    bool CanBePressed() const { return isActiveAndEnabled() && IsInteractable(); }

private:
    Graphic* TintedGraphic() const;
    engine::Color TintOf(SelectionState state) const;

    bool interactable_ = true;
    bool held_ = false;
    // The fade under way: from the tint shown when the state changed to the state's own.
    SelectionState shownState_ = SelectionState::Normal;
    engine::Color fadeFrom_ = engine::Color::white();
    float fadeElapsed_ = 0.0f;
};

}  // namespace ui
