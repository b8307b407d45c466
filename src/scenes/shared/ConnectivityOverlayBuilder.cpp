#include "scenes/shared/ConnectivityOverlayBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Widgets.h"
#include "scenes/layout/UiLayout.h"
#include "settings/InternetConnectivity.h"

namespace scenes {

void ConnectivityOverlayBuilder::Build() {
    engine::GameObject* holder = engine::GameObject::Create("InternetConnectivity");
    ui::Canvas* canvas = UiLayout::ScreenCanvas("OfflineCanvas", holder->transform());
    canvas->sortingOrder = 100;  // above every screen of either scene
    // A notice, not a wall: presses go through to the game underneath.
    ui::CanvasGroup* group = canvas->gameObject()->AddComponent<ui::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    ui::Image* strip = ui::Widgets::MakeImage(canvas->transform(), "OfflineStrip");
    strip->color = {0.55f, 0.08f, 0.08f, 0.85f};
    UiLayout::Place(strip, {0.5f, 1.0f}, {0, -72}, {520, 40});
    ui::Text* message = UiLayout::Label(strip->transform(), "Message", "NO INTERNET CONNECTION - PLAYING OFFLINE",
                                        {0.5f, 0.5f}, {0, 0}, {500, 32});
    message->color = engine::Color::white();
    canvas->SetEnabled(false);

    holder->SetActive(false);  // fields first, as a scene file sets them before the watch wakes
    auto* watch = holder->AddComponent<InternetConnectivity>();
    watch->InternetConnectivityCanvas = canvas;
    watch->WorkInEditor = true;  // this desktop build checks too
    watch->showLog = false;      // a check every two seconds would drown the log
    holder->SetActive(true);
}

}  // namespace scenes
