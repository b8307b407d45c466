#include "scenes/garage/GarageHouseAdsBuilder.h"

#include "houseads/NewA.h"
#include "houseads/NewAd.h"
#include "houseads/NewAdTimer.h"
#include "platform/app/Config.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widgets.h"
#include "scenes/houseads/HouseAdPresenters.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

namespace {

using engine::GameObject;

// Under the loading screen, over everything else.
constexpr int kFullScreenOrder = 90;

// The countdown's label sits on the countdown's own object, so showing the label runs it.
NewAdTimer* BuildCountdown(engine::Transform* layer) {
    ui::Button* close =
        UiLayout::EscapePresses(UiLayout::Button(layer, "CloseButton", "", {1.0f, 1.0f}, {-50, -50}, {64, 64}));
    ui::Text* label = UiLayout::Label(layer, "Countdown", "", {1.0f, 1.0f}, {-50, -50}, {64, 64});
    label->alignment = ui::TextAnchor::MiddleCenter;
    label->fontSize = 32;
    label->color = {0.12f, 0.12f, 0.14f, 1.0f};  // the count, then the X, on the light close button
    label->raycastTarget = false;                // presses go through to the button under it
    auto* countdown = label->gameObject()->AddComponent<NewAdTimer>();
    countdown->timeText = label;
    countdown->adCloseBtn = close->gameObject();
    return countdown;
}

HouseAdControls BuildFullScreenLayer(NewAd& registry) {
    ui::Canvas* layer = UiLayout::ScreenCanvas("HouseAdFullScreen", registry.transform());
    layer->sortingOrder = kFullScreenOrder;
    ui::Image* backdrop = ui::Widgets::MakeImage(layer->transform(), "Backdrop");
    backdrop->color = engine::Color::black();
    UiLayout::Fill(backdrop);

    ui::Image* picture = ui::Widgets::MakeImage(layer->transform(), "Ad");
    picture->preserveAspect = true;
    UiLayout::Fill(picture);
    auto* presenter = picture->gameObject()->AddComponent<NewA>();
    presenter->AdType = NewAd::AdTypes::FullScreen;

    NewAdTimer* countdown = BuildCountdown(layer->transform());
    const engine::Ref<ui::Canvas> shown = layer;
    countdown->adCloseBtn->GetComponent<ui::Button>()->onClick.AddListener([shown] {
        if (!shown) return;
        shown->SetEnabled(false);
        engine::Debug::Log("House ads: the full-screen house ad was closed");
    });
    layer->SetEnabled(false);

    registry.fullscreenCanvas = layer;
    registry.fullscreenNewA = presenter;
    return {layer, countdown->timeText, countdown->adCloseBtn->GetComponent<ui::Button>()};
}

}  // namespace

HouseAdControls GarageHouseAdsBuilder::Build(engine::Transform* mainMenu) {
    auto* registry = GameObject::Create("HouseAds")->AddComponent<NewAd>();
    registry->fileUrl = app::Config::Get("houseads.feed_url");
    HouseAdControls controls = BuildFullScreenLayer(*registry);

    // Below the store, VIP and ad-removal buttons of the top-right corner.
    HouseAdPresenters::Banner(mainMenu, {1.0f, 0.5f}, {-130, -20}, 250, 3);
    HouseAdPresenters::Icon(mainMenu, {0.0f, 0.0f}, {80, 150}, 100);
    return controls;
}

}  // namespace scenes
