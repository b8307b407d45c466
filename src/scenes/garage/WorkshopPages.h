#pragma once
#include <array>
#include <string_view>

#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace ui {
class Button;
}

namespace scenes {

// The garage's workshop: upgrades, paint, skins and rims share one place beside the car on
// show, one page at a time behind a row of tabs, so that neither the car nor the lists below
// it are covered. The menu builder lays the pages out; the builders of their contents find
// them by name and fill them.
class WorkshopPages {
public:
    enum Page { kUpgrades, kPaint, kSkins, kRims, kPageCount };
    using Tabs = std::array<engine::Ref<ui::Button>, kPageCount>;

    // Makes the tab row and the empty pages on the garage screen; the first page shows.
    static Tabs Build(engine::Transform* garage);
    // The page of that name on the garage screen (made on the spot, shown, if the screen has
    // no workshop), and the tab that shows it (none without a workshop).
    static engine::GameObject* Find(engine::Transform* garage, Page page);
    static ui::Button* Tab(engine::Transform* garage, Page page);

    // Page size in reference pixels, for the builders that lay out a page's contents.
    static constexpr float kWidth = 420.0f;
    static constexpr float kHeight = 300.0f;

private:
    static std::string_view Name(Page page);
};

}  // namespace scenes
