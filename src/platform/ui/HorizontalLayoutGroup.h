#pragma once
#include "platform/ui/StackLayoutGroup.h"

namespace ui {

// Children left to right.
class HorizontalLayoutGroup : public StackLayoutGroup {
public:
    HorizontalLayoutGroup() : StackLayoutGroup(true) {}
};

}  // namespace ui
