/*
 * Switches cameras by setting every non-empty entry active or inactive, so the previous one needs
 * no separate step.
 */
#include "platform/legacy/CameraManager.h"

#include "platform/engine/GameObject.h"

namespace legacy {

void CameraManager::ActivateCamera(int index) {
    if (index < 0 || index >= static_cast<int>(cameras.size())) return;
    current_ = index;
    for (size_t i = 0; i < cameras.size(); ++i)
        if (cameras[i]) cameras[i]->SetActive(static_cast<int>(i) == index);
}

void CameraManager::NextCamera() {
    if (!canChangeCamera || cameras.empty()) return;
    // With three cameras, index 2 goes to (2 + 1) % 3 = 0.
    ActivateCamera((current_ + 1) % static_cast<int>(cameras.size()));
}

}  // namespace legacy
