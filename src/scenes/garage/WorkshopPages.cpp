/*
 * Builds the workshop's tabs and pages as children of the garage and finds them again by name.
 * Build makes one tab and one page per index and registers each pair with a TabsController. Find
 * and Tab keep no pointers: they search the garage for the names that Build used, so the naming
 * functions are the link between building and lookup.
 */
#include "scenes/garage/WorkshopPages.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widgets.h"
#include "scenes/layout/UiLayout.h"
#include "ui/TabsController.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Transform;

// Right of the car on show, between the class bar and the car lists.
constexpr engine::Vector2 kPageAnchor{1050.0f / 1280.0f, 1.0f - 335.0f / 720.0f};
// The y fraction is counted from the top: 155 of 720 pixels down, above the page centres at 335.
constexpr engine::Vector2 kTabAnchor{1050.0f / 1280.0f, 1.0f - 155.0f / 720.0f};
constexpr engine::Vector2 kTabSize{100.0f, 40.0f};
// Tabs are 100 wide, so this leaves 5 pixels between neighbours.
constexpr float kTabStep = 105.0f;
constexpr const char* kLabels[WorkshopPages::kPageCount] = {"UPGRADE", "PAINT", "SKINS", "RIMS"};

// The suffix keeps a tab's name apart from its page's, as both are children of the garage.
std::string TabName(std::string_view page) { return std::string(page) + "Tab"; }

GameObject* MakePage(Transform* garage, std::string_view name, bool shown) {
    return UiLayout::Panel(garage, std::string(name), kPageAnchor, {0, 0},
                           {WorkshopPages::kWidth, WorkshopPages::kHeight}, shown);
}

}  // namespace

// The enum value is used directly as an index, so it must lie below kPageCount and follow the
// order of kNames and kLabels.
std::string_view WorkshopPages::Name(Page page) {
    static constexpr const char* kNames[kPageCount] = {"Upgrades", "Paint", "Skins", "Rims"};
    return kNames[page];
}

WorkshopPages::Tabs WorkshopPages::Build(Transform* garage) {
    auto* tabs = ui::Widgets::MakeRect(garage, "Workshop")->gameObject()->AddComponent<TabsController>();
    tabs->ActiveColor = {1.0f, 0.72f, 0.25f, 1.0f};
    tabs->NormalColor = engine::Color::white();
    Tabs buttons;
    for (int i = 0; i < kPageCount; ++i) {
        const auto page = static_cast<Page>(i);
        // Centres the four tabs on the anchor: x is -157.5, -52.5, 52.5 and 157.5.
        const float x = kTabStep * (static_cast<float>(i) - 1.5f);
        ui::Button* tab = UiLayout::Button(garage, TabName(Name(page)), kLabels[i], kTabAnchor, {x, 0}, kTabSize);
        // Only the first page shows at first: a tab whose page already shows changes nothing.
        GameObject* panel = MakePage(garage, Name(page), i == 0);
        // Colours the tabs by hand to match the page shown at the start.
        if (auto* image = tab->GetComponent<ui::Image>()) image->color = i == 0 ? tabs->ActiveColor : tabs->NormalColor;
        tabs->Tabs.push_back({.tabButton = tab, .tabPanel = panel, .controller = {}, .TabIndex = i});
        buttons[static_cast<size_t>(i)] = tab;
    }
    return buttons;
}

// Creates a visible page when none has the name, so a caller gets a page even before Build has
// run.
GameObject* WorkshopPages::Find(Transform* garage, Page page) {
    if (Transform* found = garage->Find(std::string(Name(page)))) return found->gameObject();
    return MakePage(garage, Name(page), true);
}

// Unlike Find, this creates nothing and returns null when the tab does not exist.
ui::Button* WorkshopPages::Tab(Transform* garage, Page page) {
    Transform* found = garage->Find(TabName(Name(page)));
    return found ? found->gameObject()->GetComponent<ui::Button>() : nullptr;
}

}  // namespace scenes
