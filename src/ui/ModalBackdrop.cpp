/*
 * Each dialog puts a handle to itself in one shared list while it is enabled, and the list's
 * length is the number of open dialogs.
 */
#include "ui/ModalBackdrop.h"

#include "platform/engine/GameObject.h"

void ModalBackdrop::OnEnable() {
    open_.emplace_back(this);
    if (backdrop) backdrop->SetActive(true);
}

void ModalBackdrop::OnDisable() {
    std::erase_if(open_, [this](const engine::Ref<ModalBackdrop>& open) { return !open || open.get() == this; });
    if (backdrop) backdrop->SetActive(false);
}

int ModalBackdrop::OpenCount() {
    // Drops dialogs that were destroyed while still listed.
    std::erase_if(open_, [](const engine::Ref<ModalBackdrop>& open) { return !open; });
    return static_cast<int>(open_.size());
}
