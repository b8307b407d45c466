/*
 * Builds the ad screen once, hidden, and hands its parts to the NetworkAdOverlay that will show
 * and fill it. The overlay sits on the holder object and the screen on a canvas below it, so
 * switching the screen off does not switch off the overlay that has to bring it back.
 */
#include "scenes/ads/NetworkAdOverlayBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "scenes/ads/NetworkAdOverlay.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

NetworkAdOverlay* NetworkAdOverlayBuilder::Build() {
    engine::GameObject* holder = engine::GameObject::Create("NetworkAdOverlay");
    ui::Canvas* canvas = UiLayout::ScreenCanvas("NetworkAdCanvas", holder->transform());
    canvas->sortingOrder = kSortingOrder;

    // The screen takes every press while it is up: the game underneath waits for the ad.
    ui::Image* screen = ui::Widgets::MakeImage(canvas->transform(), "AdScreen");
    screen->color = {0.06f, 0.07f, 0.1f, 1.0f};
    UiLayout::Fill(screen);
    ui::Image* art = ui::Widgets::MakeImage(screen->transform(), "Creative");
    art->color = {0.85f, 0.45f, 0.1f, 1.0f};
    // Presses on the art pass through to the screen behind it, which takes them.
    art->raycastTarget = false;
    UiLayout::Place(art, {0.5f, 0.55f}, {0, 0}, {640, 300});
    // Left empty, like the countdown: the overlay writes both when an ad shows.
    ui::Text* title = UiLayout::Label(art->transform(), "Title", "", {0.5f, 0.62f}, {0, 0}, {600, 60});
    title->fontSize = 40;
    title->color = engine::Color::white();
    ui::Text* sponsor =
        UiLayout::Label(art->transform(), "Sponsor", "A WORD FROM OUR SPONSORS", {0.5f, 0.35f}, {0, 0}, {600, 40});
    sponsor->color = engine::Color::white();
    sponsor->fontSize = 22;
    ui::Text* countdown = UiLayout::Label(screen->transform(), "Countdown", "", {0.5f, 0.22f}, {0, 0}, {400, 40});
    countdown->color = engine::Color::white();
    countdown->fontSize = 26;
    ui::Button* close = UiLayout::EscapePresses(
        UiLayout::Button(screen->transform(), "Close", "CLOSE", {1.0f, 1.0f}, {-130, -50}, {220, 56}));

    // Hidden until the overlay finds an ad; the overlay starts out taking the screen as hidden, so
    // the two must agree.
    screen->gameObject()->SetActive(false);
    auto* overlay = holder->AddComponent<NetworkAdOverlay>();
    overlay->screen = screen->gameObject();
    overlay->title = title;
    overlay->countdown = countdown;
    overlay->close = close;
    overlay->closeLabel = close->GetComponentInChildren<ui::Text>(true);
    close->onClick.AddListener(overlay, &NetworkAdOverlay::Close);
    return overlay;
}

}  // namespace scenes
