#pragma once
#include "platform/ui/LayoutGroup.h"

namespace ui {

// Children one after another along one axis, `spacing` pixels apart, in hierarchy order (left
// to right, or top to bottom). The shared part of the horizontal and vertical groups.
class StackLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    // Children are stretched across the group (the other axis) instead of keeping their size.
    bool stretchAcross = false;

    void SetLayout() override;

protected:
    explicit StackLayoutGroup(bool horizontal) : horizontal_(horizontal) {}

private:
    bool horizontal_;
};

}  // namespace ui
