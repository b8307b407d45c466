#include "scenes/shared/HeldPanels.h"

#include <algorithm>

namespace scenes {

void HeldPanels::HoldBack(const std::vector<engine::Ref<engine::GameObject>>& panels) {
    for (const engine::Ref<engine::GameObject>& panel : panels) {
        if (!panel || !panel->activeSelf()) continue;
        panel->SetActive(false);
        if (std::find(hidden_.begin(), hidden_.end(), panel) == hidden_.end()) hidden_.push_back(panel);
    }
}

void HeldPanels::Release() {
    // Taken down with the scene, the panels are going too, and the engine switches nothing on
    // that is being destroyed.
    for (const engine::Ref<engine::GameObject>& panel : hidden_)
        if (panel) panel->SetActive(true);
    hidden_.clear();
}

}  // namespace scenes
