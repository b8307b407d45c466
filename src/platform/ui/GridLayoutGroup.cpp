/*
 * Works out a grid's columns and rows from the child count and sets each child into its cell.
 * SetLayout asks ColumnCount for the columns, derives the rows, resizes the group if asked to, and
 * only then shares out the space left over.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace ui {

using engine::Vector2;

int GridLayoutGroup::ColumnCount(int count) const {
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount: return fixed;
        // Rounds up so the children fit in the fixed rows: 7 children in 3 rows take (7 + 2) / 3 =
        // 3 columns. The outer max keeps an empty group at 1, as SetLayout divides by the result.
        case Constraint::FixedRowCount: return std::max(1, (count + fixed - 1) / fixed);
        case Constraint::Flexible: break;
    }
    const RectTransform* own = GetComponent<RectTransform>();
    const float width = own ? own->rect().width - padding.left - padding.right : 0.0f;
    const float step = cellSize.x + spacing.x;
    // A row has one gap fewer than cells, hence the extra spacing: width 320, cells of 100 and
    // gaps of 10 give 330 / 110 = 3.
    return step > 0.0f ? std::max(1, static_cast<int>(std::floor((width + spacing.x) / step))) : 1;
}

void GridLayoutGroup::SetLayout() {
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    const int columns = ColumnCount(count);
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const int usedColumns = std::min(columns, count);
    const Vector2 used{usedColumns * cellSize.x + std::max(0, usedColumns - 1) * spacing.x,
                       rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
    if (fitToContent)
        FitTo({used.x + padding.left + padding.right, used.y + padding.top + padding.bottom}, false, true);

    // Measured after FitTo, which may have changed the height.
    const Vector2 box = own->rect().size();
    const Vector2 align = AlignmentFractions();
    const Vector2 spare{std::max(0.0f, box.x - padding.left - padding.right - used.x),
                        std::max(0.0f, box.y - padding.top - padding.bottom - used.y)};
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        const Vector2 at{padding.left + align.x * spare.x + column * (cellSize.x + spacing.x),
                         padding.top + align.y * spare.y + row * (cellSize.y + spacing.y)};
        PlaceChild(*children[i], at, cellSize);
    }
}

}  // namespace ui
