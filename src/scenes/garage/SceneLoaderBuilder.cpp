/*
 * Builds the loader object, then a loading screen as its child: black backdrop, caption, grey
 * track and a progress bar. The screen is switched off once complete, and the loader receives the
 * two parts it drives, the screen's object and the bar's image.
 */
#include "scenes/garage/SceneLoaderBuilder.h"

#include "core/TAVRIPLUGINS/LevelLoader.h"
#include "platform/ui/Widgets.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

TAVRIPLUGINS::LevelLoader* SceneLoaderBuilder::Build() {
    engine::GameObject* root = engine::GameObject::Create("SceneLoader");
    auto* loader = root->AddComponent<TAVRIPLUGINS::LevelLoader>();

    ui::Canvas* screen = UiLayout::ScreenCanvas("LoadingScreen", root->transform());
    screen->sortingOrder = 100;  // over everything else
    ui::Image* backdrop = ui::Widgets::MakeImage(screen->transform(), "Backdrop");
    backdrop->color = engine::Color::black();
    UiLayout::Fill(backdrop);
    UiLayout::Place(ui::Widgets::MakeText(screen->transform(), "Caption", "LOADING"), {0.5f, 0.55f}, {0, 0}, {400, 40});
    // The bar's whole length shows under it, so a player sees how much of the load is left.
    ui::Image* track = ui::Widgets::MakeImage(screen->transform(), "ProgressTrack");
    track->color = {0.25f, 0.25f, 0.25f, 1.0f};
    UiLayout::Place(track, {0.5f, 0.4f}, {0, 0}, {600, 16});
    ui::Image* progress = ui::Widgets::MakeImage(screen->transform(), "Progress");
    // A filled image shows a share of its rectangle: at a fill of 0.5 the 600 wide bar shows 300.
    // It has the track's exact place and size, so the two must be changed together.
    progress->type = ui::Image::Type::Filled;
    progress->fillMethod = ui::Image::FillMethod::Horizontal;
    progress->SetFillAmount(0.0f);
    UiLayout::Place(progress, {0.5f, 0.4f}, {0, 0}, {600, 16});
    screen->gameObject()->SetActive(false);

    loader->loaderBody = screen->gameObject();
    loader->progressImage = progress;
    return loader;
}

}  // namespace scenes
