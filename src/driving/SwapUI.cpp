#include "driving/SwapUI.h"

#include "platform/ui/RectTransform.h"

void SwapUI::SetOrigin() {
    if (ui::RectTransform* first = UI1.get()) {
        amx1 = first->anchorMax;
        amn1 = first->anchorMin;
        aPos1 = first->anchoredPosition;
    }
    if (ui::RectTransform* second = UI2.get()) {
        amx2 = second->anchorMax;
        amn2 = second->anchorMin;
        aPos2 = second->anchoredPosition;
    }
}

void SwapUI::Swap() {
    // A pair with a control missing would move the other onto stale values: leave it alone.
    ui::RectTransform* first = UI1.get();
    ui::RectTransform* second = UI2.get();
    if (!first || !second) return;
    SetOrigin();
    first->anchorMax = amx2;
    first->anchorMin = amn2;
    first->anchoredPosition = aPos2;
    second->anchorMax = amx1;
    second->anchorMin = amn1;
    second->anchoredPosition = aPos1;
}
