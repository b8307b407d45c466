#include "scenes/driving/ModalScreen.h"

#include <algorithm>

namespace scenes {

void ModalScreen::OnEnable() { HoldBack(); }

void ModalScreen::LateUpdate() { HoldBack(); }

void ModalScreen::HoldBack() {
    for (const engine::Ref<engine::GameObject>& popup : held) {
        if (!popup || !popup->activeSelf()) continue;
        popup->SetActive(false);
        if (std::find(hidden_.begin(), hidden_.end(), popup) == hidden_.end()) hidden_.push_back(popup);
    }
}

void ModalScreen::OnDisable() {
    // Taken down with the scene (back to the garage from this very screen), the popups are
    // going too, and the engine switches nothing on that is being destroyed.
    for (const engine::Ref<engine::GameObject>& popup : hidden_)
        if (popup) popup->SetActive(true);
    hidden_.clear();
}

}  // namespace scenes
