#pragma once
#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace ui {

// A push button. Its onClick listeners run when the player clicks it while it can be pressed.
class Button : public Selectable, public IPointerClickHandler {
public:
    engine::Event<> onClick;

    // A whole press, as a front end or a test performs it: when the button is active, enabled
    // and interactable, its object becomes the current selection and onClick runs; otherwise
    // nothing happens.
    void Click();

    // The release half of a press (the press itself already selected the button).
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace ui
