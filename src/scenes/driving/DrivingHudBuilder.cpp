#include "scenes/driving/DrivingHudBuilder.h"

#include "core/SavedKeys.h"
#include "driving/DriveCalculator.h"
#include "driving/EngineOffHint.h"
#include "driving/GameManager.h"
#include "driving/Speedometer.h"
#include "driving/StartUI.h"
#include "driving/StopUI.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/Widgets.h"
#include "scenes/driving/DrivingSceneContext.h"
#include "scenes/layout/UiLayout.h"
#include "ui/PauseWhileShown.h"

namespace scenes {

namespace {

using engine::Vector2;

// Start shows while the engine is off, which is how every car waits at the spawn point.
void BuildEngineButtons(engine::Transform* canvas, DrivingControls& controls) {
    ui::RectTransform* group = ui::Widgets::MakeRect(canvas, "EngineButtons");
    UiLayout::Place(group, {0.5f, 0.0f}, {0, 70}, {140, 140});
    // Start and stop have the same place and size, so just one of them should be active at a time.
    ui::Button* start = UiLayout::Button(group->transform(), "StartEngine", "START", {0.5f, 0.5f}, {0, 0}, {120, 120});
    start->gameObject()->AddComponent<StartUI>();
    ui::Button* stop = UiLayout::Button(group->transform(), "StopEngine", "STOP", {0.5f, 0.5f}, {0, 0}, {120, 120});
    stop->gameObject()->AddComponent<StopUI>();
    stop->gameObject()->SetActive(false);
    controls.startEngine = start;
    controls.stopEngine = stop;
}

// Beside the engine button, on the road between it and the steering, where it hides neither the
// car nor a control (the car stands right above the engine button).
void BuildSpeedometer(engine::Transform* canvas) {
    ui::Image* panel = ui::Widgets::MakeImage(canvas, "Speed");
    panel->color = {0.0f, 0.0f, 0.0f, 0.5f};
    // Neither the panel nor its label catches touches, so a finger on the speed readout reaches
    // whatever lies beneath.
    panel->raycastTarget = false;
    UiLayout::Place(panel, {0.5f, 0.0f}, {-190, 70}, {150, 36});
    // The first text goes through the speedometer's own formatter, so the readout looks the same
    // before the first update as after it.
    ui::Text* label = ui::Widgets::MakeText(panel->transform(), "Value", Speedometer::Format(0));
    label->fontSize = 22;
    label->fontStyle = ui::FontStyle::Bold;
    label->alignment = ui::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    UiLayout::Fill(label);
    panel->gameObject()->AddComponent<Speedometer>()->speedText = label;
}

// Above the speed, beside START, where the player looks for what the car is doing.
void BuildEngineOffHint(engine::Transform* canvas) {
    ui::Image* panel = ui::Widgets::MakeImage(canvas, "EngineOffHint");
    panel->color = {0.0f, 0.0f, 0.0f, 0.6f};
    panel->raycastTarget = false;
    UiLayout::Place(panel, {0.5f, 0.0f}, {-190, 125}, {220, 34});
    ui::Text* label = ui::Widgets::MakeText(panel->transform(), "Message", "START THE ENGINE");
    label->raycastTarget = false;
    label->alignment = ui::TextAnchor::MiddleCenter;
    UiLayout::Fill(label);
    panel->gameObject()->SetActive(false);
    engine::GameObject::Create("EngineOffHintWatch", canvas)->AddComponent<EngineOffHint>()->hint = panel->gameObject();
}

DriveCalculator* BuildDistance(engine::Transform* canvas, CarObject::CarClasses bonusCarClass,
                               DrivingControls& controls) {
    ui::Image* panel = ui::Widgets::MakeImage(canvas, "Distance");
    panel->color = {0.0f, 0.0f, 0.0f, 0.5f};
    UiLayout::Place(panel, {0.5f, 1.0f}, {0, -45}, {320, 80});
    UiLayout::Place(ui::Widgets::MakeText(panel->transform(), "DriveCaption", "THIS DRIVE"), {0.25f, 0.8f}, {0, 0},
                    {150, 20});
    UiLayout::Place(ui::Widgets::MakeText(panel->transform(), "TotalCaption", "TOTAL"), {0.75f, 0.8f}, {0, 0},
                    {150, 20});
    ui::Text* current = ui::Widgets::MakeText(panel->transform(), "Current", "0KM\n0M");
    UiLayout::Place(current, {0.25f, 0.4f}, {0, 0}, {150, 44});
    ui::Text* total = ui::Widgets::MakeText(panel->transform(), "Total");
    UiLayout::Place(total, {0.75f, 0.4f}, {0, 0}, {150, 44});

    ui::Image* notice = ui::Widgets::MakeImage(canvas, "BonusCar");
    notice->color = {0.1f, 0.3f, 0.1f, 0.9f};
    UiLayout::Place(notice, {0.5f, 0.62f}, {0, 0}, {520, 150});
    UiLayout::Place(ui::Widgets::MakeText(notice->transform(), "Message", "BONUS CAR UNLOCKED!\nFIND IT IN THE GARAGE"),
                    {0.5f, 0.65f}, {0, 0}, {480, 60});
    ui::Button* ok =
        UiLayout::EscapePresses(UiLayout::Button(notice->transform(), "Ok", "OK", {0.5f, 0.2f}, {0, 0}, {140, 40}));
    engine::Ref<engine::GameObject> shown = notice->gameObject();
    ok->onClick.AddListener([shown] {
        if (shown) shown->SetActive(false);
    });
    notice->gameObject()->SetActive(false);
    controls.bonusCar = notice->gameObject();
    controls.bonusCarOk = ok;

    auto* counter = engine::GameObject::Create("DriveCalculator")->AddComponent<DriveCalculator>();
    counter->CurrentLengthText = current;
    counter->TotalLengthText = total;
    counter->notification = notice->gameObject();
    counter->CarClass = bonusCarClass;
    return counter;
}

// The menu is folded away behind one button in the top right corner, so that the road stays in
// sight while driving; the button opens and closes it.
void BuildPauseMenuButton(engine::Transform* canvas, engine::GameObject* menu, DrivingControls& controls) {
    // Escape opens and folds the menu, once no dialog is open to close first.
    ui::Button* button = UiLayout::EscapePresses(
        UiLayout::Button(canvas, "PauseMenuButton", "\u2261", {1.0f, 1.0f}, {-40, -30}, {60, 44}),
        ui::EscapeButton::Role::LeaveScreen);
    engine::Ref<engine::GameObject> shown = menu;
    button->onClick.AddListener([shown] {
        if (shown) shown->SetActive(!shown->activeSelf());
    });
    menu->SetActive(false);
    // An open menu pauses the game: the tank, the mission's clock and the car wait for the player.
    menu->AddComponent<PauseWhileShown>();
    controls.pauseMenuButton = button;
    controls.pauseMenu = menu;
}

// Free drive is offered only while the missions are on: it is how a player leaves them.
void BuildPauseMenu(engine::Transform* canvas, GameManager& game, DrivingControls& controls) {
    ui::RectTransform* menu = ui::Widgets::MakeRect(canvas, "PauseMenu");
    // The buttons other builders add (STATS, FPS, the coins ad) stack under these from the top,
    // each in a row of its own (STATS once lay hidden under the coins ad), and a hidden one
    // leaves no gap; the column ends above the NOS pad.
    UiLayout::Place(menu, {1.0f, 1.0f}, {-90, -70}, {160, 0});
    menu->pivot = {0.5f, 1.0f};
    auto* rows = menu->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    rows->spacing = 6.0f;
    rows->childAlignment = ui::TextAnchor::UpperCenter;
    rows->fitToContent = true;
    controls.mainMenu = UiLayout::Button(menu->transform(), "MainMenu", "MENU", {0.5f, 1.0f}, {0, 0}, {150, 36});
    controls.restart = UiLayout::Button(menu->transform(), "Restart", "RESTART", {0.5f, 1.0f}, {0, 0}, {150, 36});
    controls.resetCar = UiLayout::Button(menu->transform(), "ResetCar", "RESET CAR", {0.5f, 1.0f}, {0, 0}, {150, 36});
    controls.openControls =
        UiLayout::Button(menu->transform(), "Controls", "CONTROLS", {0.5f, 1.0f}, {0, 0}, {150, 36});
    controls.freeDrive =
        UiLayout::Button(menu->transform(), "FreeDrive", "FREE DRIVE", {0.5f, 1.0f}, {0, 0}, {150, 36});
    controls.mainMenu->onClick.AddListener(&game, &GameManager::MainMenu);
    controls.restart->onClick.AddListener(&game, &GameManager::Restart);
    controls.resetCar->onClick.AddListener(&game, &GameManager::ResetCar);
    engine::Ref<GameManager> manager = &game;
    controls.freeDrive->onClick.AddListener([manager] {
        SavedKeys::PlayMode.Write(GameManager::kFreeDriveMode);
        if (manager) manager->Restart();
    });
    if (SavedKeys::PlayMode.Read() != GameManager::kMissionsMode) controls.freeDrive->gameObject()->SetActive(false);
    BuildPauseMenuButton(canvas, menu->gameObject(), controls);
}

}  // namespace

void DrivingHudBuilder::Build(DrivingSceneContext& scene, CarObject::CarClasses bonusCarClass) {
    ui::Canvas* canvas = UiLayout::ScreenCanvas("DrivingCanvas");
    scene.canvas = canvas;
    BuildEngineButtons(canvas->transform(), scene.controls);
    BuildSpeedometer(canvas->transform());
    BuildEngineOffHint(canvas->transform());
    scene.driveCalculator = BuildDistance(canvas->transform(), bonusCarClass, scene.controls);
    if (GameManager* game = scene.gameManager.get()) BuildPauseMenu(canvas->transform(), *game, scene.controls);
}

}  // namespace scenes
