#include "platform/ui/Button.h"

namespace ui {

void Button::Click() {
    if (!CanBePressed()) return;
    Select();
    // Last: a listener may destroy this button.
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !CanBePressed()) return;
    onClick.Invoke();
}

}  // namespace ui
