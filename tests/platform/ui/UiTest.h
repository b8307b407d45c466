#pragma once
#include "platform/ui/EventSystem.h"
#include "platform/ui/Widgets.h"
#include "support/EngineTest.h"

// Puts an element at a screen rectangle (pixels from the bottom left) of a full-screen parent.
template <class T>
T* At(T* element, float x, float y, float w = 100, float h = 40) {
    auto* rt = element->template GetComponent<ui::RectTransform>();
    rt->SetAnchors({0.0f, 0.0f});
    rt->pivot = {0.0f, 0.0f};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return element;
}

// An engine with a canvas and an event system, as every interface scene has.
class UiTest : public EngineTest {
protected:
    ui::EventSystem* events = ui::Widgets::MakeEventSystem();
    ui::Canvas* canvas = ui::Widgets::MakeCanvas();
    engine::Transform* root = canvas->transform();

    engine::GameObject* selected() const { return events->currentSelectedGameObject(); }
};
