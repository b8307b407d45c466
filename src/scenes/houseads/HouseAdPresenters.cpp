/*
 * Builds the image objects that house ads are shown on: a banner with a row of smaller slots under
 * it, or a single square icon. Both go through one helper that makes a hidden image, places it and
 * puts the NewA presenter on the same object; the banner then adds its slots to that presenter's
 * slaves list.
 */
#include "scenes/houseads/HouseAdPresenters.h"

#include <string>

#include "houseads/NewA.h"
#include "houseads/NewASlave.h"
#include "platform/ui/Widgets.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

namespace {

constexpr float kBannerAspect = 250.0f / 350.0f;

NewA* MakePresenter(engine::Transform* parent, const std::string& name, NewAd::AdTypes kind, engine::Vector2 anchor,
                    engine::Vector2 offset, engine::Vector2 size) {
    ui::Image* image = ui::Widgets::MakeImage(parent, name);
    // Only the image component is switched off; its object stays active, and the presenter is
    // added to it.
    image->SetEnabled(false);
    UiLayout::Place(image, anchor, offset, size);
    auto* presenter = image->gameObject()->AddComponent<NewA>();
    presenter->AdType = kind;
    return presenter;
}

}  // namespace

NewA* HouseAdPresenters::Banner(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 offset, float height,
                                int slots) {
    const engine::Vector2 size{height * kBannerAspect, height};
    NewA* banner = MakePresenter(parent, "HouseAdBanner", NewAd::AdTypes::Banner250x350, anchor, offset, size);
    const float slotHeight = height / 3.0f, slotWidth = slotHeight * kBannerAspect, gap = 6.0f;
    // For a height of 210 and three slots, the banner is 150 wide, a slot is 50 × 70, and the row
    // is 3 × 50 + 2 × 6 = 162 wide.
    const float rowWidth = slots * slotWidth + (slots - 1) * gap;
    for (int i = 0; i < slots; ++i) {
        ui::Image* slot = ui::Widgets::MakeImage(banner->transform(), "Slot" + std::to_string(i + 1));
        slot->SetEnabled(false);
        // Slot centres count from the middle of the banner's bottom edge: that row gives x = -56,
        // 0 and 56, and y = -41, which leaves one gap between banner and slot.
        const float x = -rowWidth / 2.0f + slotWidth / 2.0f + i * (slotWidth + gap);
        UiLayout::Place(slot, {0.5f, 0.0f}, {x, -slotHeight / 2.0f - gap}, {slotWidth, slotHeight});
        banner->slaves.emplace_back(slot->gameObject()->AddComponent<NewASlave>());
    }
    return banner;
}

NewA* HouseAdPresenters::Icon(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 offset, float side) {
    return MakePresenter(parent, "HouseAdIcon", NewAd::AdTypes::Icon200x200, anchor, offset, {side, side});
}

}  // namespace scenes
