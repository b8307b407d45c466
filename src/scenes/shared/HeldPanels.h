#pragma once
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace scenes {

// Panels kept out of the player's sight for another screen's sake: the shown ones are hidden
// while they are held, and only those it hid come back when they are let go. Their owners keep
// their own rules; a panel is never closed for them.
class HeldPanels {
public:
    void HoldBack(const std::vector<engine::Ref<engine::GameObject>>& panels);
    void Release();

private:
    std::vector<engine::Ref<engine::GameObject>> hidden_;
};

}  // namespace scenes
