#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/Text.h"

namespace ui {

class RectTransform;

// Places the active child elements of its element each frame (LateUpdate, before drawing), so
// a list built from a template shows every entry in its own rectangle. Children keep their
// size; the group sets where they sit. With fitToContent the group's own rectangle grows or
// shrinks along the direction it stacks in to hold them (the content of a scroll view).
class LayoutGroup : public engine::Component {
public:
    struct Padding {
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    };
    Padding padding;
    // Where the children sit inside the group when they do not fill it.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool fitToContent = false;

    // Places the children now.
    virtual void SetLayout() = 0;
    // Also as it is switched on: a group first shown in the middle of a frame (a menu opened by
    // a press) starts, and so lays out in LateUpdate, only from the next frame, and would be
    // drawn unplaced in this one.
    void OnEnable() override { SetLayout(); }
    void LateUpdate() override { SetLayout(); }

protected:
    // The active children that have a rectangle, in hierarchy order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Moves `child` so that its rectangle's upper-left corner is `topLeft` pixels from the
    // group's upper-left corner (x right, y down), with `size`.
    static void PlaceChild(RectTransform& child, engine::Vector2 topLeft, engine::Vector2 size);
    // Grows or shrinks the group's rectangle to `size` along the axes asked for.
    void FitTo(engine::Vector2 size, bool width, bool height);
    // childAlignment as fractions: x 0 left … 1 right, y 0 top … 1 bottom.
    engine::Vector2 AlignmentFractions() const;
};

}  // namespace ui
