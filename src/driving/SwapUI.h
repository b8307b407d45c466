#pragma once
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

namespace ui {
class RectTransform;
}

// Two screen controls whose places can be exchanged (steering on the left and pedals on the
// right, or the other way round), with the placement last read from each.
class SwapUI {
public:
    std::string ID = "UI";
    engine::Ref<ui::RectTransform> UI1;
    engine::Ref<ui::RectTransform> UI2;
    engine::Vector2 amx1, amn1, aPos1;
    engine::Vector2 amx2, amn2, aPos2;

    // Reads both controls' anchors and positions into the record.
    void SetOrigin();
    // Each control takes the other's anchors and position.
    void Swap();
};
