/*
 * Links tab buttons to panels by their position in one list. Start gives each entry its index,
 * adds the click actions and then opens the tab at ActiveOnStart. Clicks and direct calls alike go
 * through SetTab, which checks the index, records it and shows the chosen panel while hiding the
 * rest.
 */
#include "ui/TabsController.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

void Tint(const engine::Ref<ui::Button>& button, engine::Color color) {
    if (!button) return;
    if (auto* image = button->GetComponent<ui::Image>()) image->color = color;
}

}  // namespace

void TabsController::TabsManager::OnClick() {
    if (controller) controller->SetTab(TabIndex);
}

void TabsController::Start() {
    for (size_t i = 0; i < Tabs.size(); ++i) {
        TabsManager& tab = Tabs[i];
        tab.controller = this;
        tab.TabIndex = static_cast<int>(i);
        // A tab without a button still has its panel managed and can be opened through SetTab.
        if (!tab.tabButton) continue;
        // The entry is looked up at click time: the list may have grown (and moved) since.
        engine::Ref<TabsController> self = this;
        tab.tabButton->onClick.AddListener([self, i] {
            if (self && i < self->Tabs.size()) self->Tabs[i].OnClick();
        });
    }
    SetTab(ActiveOnStart);
}

void TabsController::SetTab(int index) {
    // Checked before anything changes, so a bad index leaves the current tab showing.
    if (index < 0 || index >= static_cast<int>(Tabs.size())) {
        engine::Debug::LogError("TabsController: there is no tab " + std::to_string(index));
        return;
    }
    CurrentActive = index;
    const TabsManager& chosen = Tabs[index];
    if (chosen.tabPanel && chosen.tabPanel->activeSelf()) return;
    for (size_t i = 0; i < Tabs.size(); ++i) {
        const bool selected = static_cast<int>(i) == index;
        if (Tabs[i].tabPanel) Tabs[i].tabPanel->SetActive(selected);
        Tint(Tabs[i].tabButton, selected ? ActiveColor : NormalColor);
    }
}
