/*
 * Gives layout groups their shared steps: choosing the children, placing them from the upper left
 * corner, resizing the group and reading its alignment.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ui {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* go = t->GetChild(i)->gameObject();
        if (!go->activeSelf() || go->IsDestroying()) continue;
        if (RectTransform* rt = go->GetComponent<RectTransform>()) children.push_back(rt);
    }
    return children;
}

void LayoutGroup::PlaceChild(RectTransform& child, engine::Vector2 topLeft, engine::Vector2 size) {
    child.SetAnchors({0.0f, 1.0f});
    child.sizeDelta = size;
    // Turns a downward offset into an upward-positive pivot position: a 100 by 40 child with a
    // centred pivot at (10, 20) gets (60, -40).
    child.anchoredPosition = {topLeft.x + child.pivot.x * size.x, -topLeft.y - (1.0f - child.pivot.y) * size.y};
}

void LayoutGroup::FitTo(engine::Vector2 size, bool width, bool height) {
    RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    const engine::Vector2 now = own->rect().size();
    // Adds the difference, since sizeDelta need not equal the size when anchors stretch.
    if (width) own->sizeDelta.x += size.x - now.x;
    if (height) own->sizeDelta.y += size.y - now.y;
}

engine::Vector2 LayoutGroup::AlignmentFractions() const {
    const int a = static_cast<int>(childAlignment);
    // Reads the value as a cell of a three-wide grid: 5 gives (1, 0.5).
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

}  // namespace ui
