/*
 * Works in two passes: the first records each child's size and totals them along the stacking
 * axis, the second walks a cursor over the children and places each through PlaceChild. Between
 * the two, FitTo may receive the total plus padding, so the group's own rect is read only after
 * that.
 */
#include "platform/ui/StackLayoutGroup.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace ui {

using engine::Vector2;

void StackLayoutGroup::SetLayout() {
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> children = LayoutChildren();
    std::vector<Vector2> sizes;
    float along = 0.0f;
    for (RectTransform* child : children) {
        sizes.push_back(child->rect().size());
        along += horizontal_ ? sizes.back().x : sizes.back().y;
    }
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    const float padAlong = horizontal_ ? padding.left + padding.right : padding.top + padding.bottom;
    if (fitToContent) FitTo({along + padAlong, along + padAlong}, horizontal_, !horizontal_);

    const Vector2 box = own->rect().size();
    const Vector2 inner{box.x - padding.left - padding.right, box.y - padding.top - padding.bottom};
    const Vector2 align = AlignmentFractions();
    // With 300 inner pixels, 200 of content and an alignment fraction of 0.5, the cursor starts at
    // 50. Content longer than the box leaves no spare and starts at the padding edge.
    const float spare = std::max(0.0f, (horizontal_ ? inner.x : inner.y) - along);
    float cursor = (horizontal_ ? align.x : align.y) * spare;
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 size = sizes[i];
        if (stretchAcross) (horizontal_ ? size.y : size.x) = horizontal_ ? inner.y : inner.x;
        const float across = horizontal_ ? (inner.y - size.y) * align.y : (inner.x - size.x) * align.x;
        const Vector2 at = horizontal_ ? Vector2{cursor, across} : Vector2{across, cursor};
        PlaceChild(*children[i], {padding.left + at.x, padding.top + at.y}, size);
        cursor += (horizontal_ ? size.x : size.y) + spacing;
    }
}

}  // namespace ui
