/*
 * Lays out one label and one key button per driving action and attaches to the page's own object
 * the ControlsPage component the buttons call. An action's position in kActions decides its cell
 * in the grid, the index its button passes to WaitForKey and the place of its entry in rows, so
 * these agree only while rows is filled in table order. The listeners hold the component through a
 * Ref and test it, so a press after it has gone does nothing.
 */
#include "scenes/garage/ControlsPageBuilder.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "scenes/layout/UiLayout.h"
#include "settings/ControlsPage.h"

namespace scenes {

namespace {

using input::DriveAction;

struct Action {
    DriveAction action;
    const char* label;
};

// Left column, then right; rows from the top.
constexpr Action kActions[] = {
    {DriveAction::Throttle, "THROTTLE"},    {DriveAction::Brake, "BRAKE"},
    {DriveAction::SteerLeft, "STEER LEFT"}, {DriveAction::SteerRight, "STEER RIGHT"},
    {DriveAction::StartStop, "ENGINE"},     {DriveAction::HandBrake, "HAND BRAKE"},
    {DriveAction::Nitro, "NITRO"},          {DriveAction::ShiftUp, "GEAR UP"},
    {DriveAction::ShiftDown, "GEAR DOWN"},
};
// Nine actions fill rows 0 to 4 on the left and 0 to 3 on the right. DEFAULTS takes the last cell
// on the right, so a tenth action would land on top of it.
constexpr int kRowsPerColumn = 5;
constexpr float kRowY[kRowsPerColumn] = {0.88f, 0.73f, 0.58f, 0.43f, 0.28f};
constexpr float kLabelX[2] = {0.13f, 0.62f}, kKeyX[2] = {0.34f, 0.83f};

}  // namespace

void ControlsPageBuilder::Build(engine::Transform* page, MenuFrameControls& controls) {
    engine::GameObject* holder = page->gameObject();
    auto* controlsPage = holder->AddComponent<ControlsPage>();
    controls.controlsPage = controlsPage;
    const engine::Ref<ControlsPage> target = controlsPage;
    for (int i = 0; i < static_cast<int>(std::size(kActions)); ++i) {
        // Index 7, GEAR UP, gives column 1 and row 2: its label goes at 0.62, 0.58 and its key at
        // 0.83, 0.58.
        const int column = i / kRowsPerColumn, row = i % kRowsPerColumn;
        const std::string name = kActions[i].label;
        ui::Text* label = UiLayout::Label(page, name + "Label", name, {kLabelX[column], kRowY[row]}, {0, 0}, {160, 32});
        label->color = engine::Color::white();
        ui::Widgets::LabeledButton key = ui::Widgets::MakeButton(page, name, "");
        UiLayout::Place(key.button, {kKeyX[column], kRowY[row]}, {0, 0}, {120, 36});
        key.button->onClick.AddListener([target, i] {
            if (target) target->WaitForKey(i);
        });
        controlsPage->rows.push_back({kActions[i].action, key.button, key.label});
        controls.keyButtons.emplace_back(key.button);
    }
    ui::Button* defaults =
        UiLayout::Button(page, "Defaults", "DEFAULTS", {kKeyX[1], kRowY[kRowsPerColumn - 1]}, {0, 0}, {120, 36});
    defaults->onClick.AddListener([target] {
        if (target) target->RestoreDefaults();
    });
    controls.defaultKeys = defaults;
    ui::Text* hint =
        UiLayout::Label(page, "Hint",
                        "THE ARROWS ALWAYS DRIVE. GAME PAD: STICK OR D-PAD STEERS, TRIGGERS GAS AND BRAKE, "
                        "A HAND BRAKE, X NITRO, Y ENGINE, BUMPERS GEARS, START PAUSE",
                        {0.5f, 0.1f}, {0, 0}, {720, 44});
    hint->color = engine::Color::white();
    hint->fontSize = 12;
    hint->alignment = ui::TextAnchor::MiddleCenter;
}

}  // namespace scenes
