#pragma once
#include "platform/ui/LayoutGroup.h"

namespace ui {

// Children in cells of one size, row by row from the upper left. The number of columns follows
// the group's width unless a constraint fixes the columns or the rows.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    engine::Vector2 cellSize{100.0f, 100.0f};
    engine::Vector2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    // Columns or rows of a fixed constraint; at least 1.
    int constraintCount = 2;

    // Columns the children are laid out in, for `count` children.
    int ColumnCount(int count) const;
    void SetLayout() override;
};

}  // namespace ui
