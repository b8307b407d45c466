#pragma once
#include "platform/ui/RectTransform.h"

// Puts an interface element at a rectangle in pixels from the lower left of its parent (the
// screen, for a full-screen parent).
template <class T>
T* Placed(T* element, float x, float y, float w, float h) {
    auto* rt = element->template GetComponent<ui::RectTransform>();
    rt->SetAnchors({0.0f, 0.0f});
    rt->pivot = {0.0f, 0.0f};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return element;
}
