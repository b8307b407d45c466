#pragma once
#include "platform/ui/EventSystem.h"
#include "platform/ui/Widgets.h"
#include "support/EngineTest.h"

// An engine with a canvas and an event system, as every interface scene has.
class UiTest : public EngineTest {
protected:
    ui::EventSystem* events = ui::Widgets::MakeEventSystem();
    ui::Canvas* canvas = ui::Widgets::MakeCanvas();
    engine::Transform* root = canvas->transform();

    engine::GameObject* selected() const { return events->currentSelectedGameObject(); }
};
