/*
 * Turns the pages of a ring: SwitchScreen moves the shared index `current` on, back to 0 after the
 * last page, and leaves active only the page and indicator at that index, while GetCurent switches
 * on the animated object at the same index.
 */
#include "purchases/VIPPass.h"

#include "core/SavedKeys.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace {

void SetShown(const std::vector<engine::Ref<engine::GameObject>>& objects, std::size_t i, bool shown) {
    // A page without its indicator still turns.
    if (i < objects.size() && objects[i]) objects[i]->SetActive(shown);
}

}  // namespace

bool VIPPass::isVipPurchased() const { return SavedKeys::VipPass.Read(); }

void VIPPass::SwitchScreen() {
    const int count = static_cast<int>(screens.size());
    if (current < count - 1) {
        // Read before the step, as `current` is 1 after it: an owner on page 0 goes to 1 and then
        // straight to 2.
        const bool fromFirst = current == 0;
        ++current;
        if (fromFirst && isVipPurchased()) current = 2;
    } else {
        for (auto& object : ObjectsToDisableOnReset)
            if (object) object->SetActive(false);
        current = 0;
    }
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const bool shown = static_cast<int>(i) == current;
        SetShown(screens, i, shown);
        SetShown(Hyphens, i, shown);
    }
}

void VIPPass::GetCurent() {
    if (AnimatedScreens.empty()) {
        engine::Debug::Log("Animated screens not added");
        return;
    }
    if (current > static_cast<int>(AnimatedScreens.size()) - 1) {
        engine::Debug::Log("Animated Screen not found for this");
        return;
    }
    if (AnimatedScreens[current]) AnimatedScreens[current]->SetActive(true);
}
