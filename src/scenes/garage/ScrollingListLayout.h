#pragma once

namespace ui {
class RectTransform;
}

namespace scenes {

// A row of entries made from a template (the garage's car lists): the entries stand side by
// side, each in its own rectangle, and the row scrolls sideways inside `viewport` when it is
// longer than it. `row` is the entries' parent, a child of the viewport.
class ScrollingListLayout {
public:
    static constexpr float kSpacing = 12.0f;
    static void MakeRow(ui::RectTransform* viewport, ui::RectTransform* row);
};

}  // namespace scenes
