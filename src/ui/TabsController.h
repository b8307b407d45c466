#pragma once
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
}

// A tab bar: each tab is a button and the panel it shows; one panel is shown at a time and its
// button is tinted as the selected one.
class TabsController : public engine::Component {
public:
    struct TabsManager {
        engine::Ref<ui::Button> tabButton;
        engine::Ref<engine::GameObject> tabPanel;
        engine::Ref<TabsController> controller;  // set at start
        int TabIndex = 0;                        // set at start

        void OnClick();
    };

    int CurrentActive = 0;
    int ActiveOnStart = 0;
    std::string io;
    std::string io2;
    engine::Color ActiveColor = engine::Color::white();
    engine::Color NormalColor = engine::Color::white();
    std::vector<TabsManager> Tabs;

    void Start() override;
    void SetTab(int index);
};
