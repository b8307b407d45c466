/*
 * Switches the assigned backdrop object on and off together with this component.
 */
#include "ui/ModalBackdrop.h"

#include "platform/engine/GameObject.h"

void ModalBackdrop::OnEnable() {
    if (backdrop) backdrop->SetActive(true);
}

void ModalBackdrop::OnDisable() {
    if (backdrop) backdrop->SetActive(false);
}
