#pragma once
#include "platform/ui/StackLayoutGroup.h"

namespace ui {

// Children top to bottom.
class VerticalLayoutGroup : public StackLayoutGroup {
public:
    VerticalLayoutGroup() : StackLayoutGroup(false) {}
};

}  // namespace ui
