/*
 * Compares the button with the open-dialog count each frame and sets it only on a difference.
 */
#include "ui/WaitsForDialogs.h"

#include "platform/ui/Button.h"
#include "ui/ModalBackdrop.h"

void WaitsForDialogs::Update() {
    auto* button = GetComponent<ui::Button>();
    const bool free = ModalBackdrop::OpenCount() == 0;
    if (button && button->interactable() != free) button->SetInteractable(free);
}
