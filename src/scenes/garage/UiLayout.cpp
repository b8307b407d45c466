/*
 * Sets position and size through an element's RectTransform, and leaves a null element or one
 * without that component alone.
 */
#include "scenes/garage/UiLayout.h"

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace scenes {

void UiLayout::Place(engine::Component* element, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size) {
    auto* rect = element ? element->GetComponent<ui::RectTransform>() : nullptr;
    if (!rect) return;
    // Both anchors meet at one point, so sizeDelta below is the element's actual size.
    rect->SetAnchors(anchor);
    rect->anchoredPosition = offset;
    rect->sizeDelta = size;
}

void UiLayout::Fill(engine::Component* element) {
    if (auto* rect = element ? element->GetComponent<ui::RectTransform>() : nullptr) rect->Stretch();
}

}  // namespace scenes
