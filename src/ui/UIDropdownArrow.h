#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// The arrow beside a drop-down list: one picture while it is closed, the other while it is open.
class UIDropdownArrow : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> Arrows;  // two
    int current = 0;

    // The drop-down's change action.
    void OnChange();
};
