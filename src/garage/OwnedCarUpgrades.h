#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace legacy {
class ItemShop;
}
namespace ui {
class Button;
}

// The upgrade page sells levels only for a car the player owns: for a car on sale it still
// shows the levels, but its buttons are greyed and take no presses, and `reason` says why.
// Follows the car the item shop points at, and its purchase, every frame.
class OwnedCarUpgrades : public engine::Component {
public:
    engine::Ref<legacy::ItemShop> itemShop;
    std::vector<engine::Ref<ui::Button>> buttons;
    engine::Ref<engine::GameObject> reason;

    void Update() override;

private:
    bool ShownCarOwned() const;
};
