/*
 * Turns a viewport and the row inside it into a sideways scrolling list by adding the mask, the
 * layout and the scrolling.
 */
#include "scenes/garage/ScrollingListLayout.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace scenes {

// Call it once per row: the mask is added only if the viewport lacks one, but the layout and the
// scroll components are added on every call.
void ScrollingListLayout::MakeRow(ui::RectTransform* viewport, ui::RectTransform* row) {
    if (!viewport->GetComponent<ui::RectMask2D>()) viewport->gameObject()->AddComponent<ui::RectMask2D>();
    // Held at the viewport's left edge, full height; the layout sets its width.
    row->anchorMin = {0.0f, 0.0f};
    row->anchorMax = {0.0f, 1.0f};
    // With the pivot on the left edge, a row that gets wider grows to the right.
    row->pivot = {0.0f, 0.5f};
    row->anchoredPosition = {0.0f, 0.0f};
    row->sizeDelta = {0.0f, 0.0f};
    auto* layout = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = kSpacing;
    layout->padding = {.left = kSpacing, .right = kSpacing, .top = 0.0f, .bottom = 0.0f};
    layout->childAlignment = ui::TextAnchor::MiddleLeft;
    layout->fitToContent = true;
    auto* scroll = row->gameObject()->AddComponent<ui::ScrollRect>();
    scroll->content = row;
    scroll->viewport = viewport;
    scroll->vertical = false;
}

}  // namespace scenes
