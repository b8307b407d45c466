/*
 * Builds the mission interface on the driving canvas and connects it both ways. The manager
 * receives the panels and texts it works with, and the buttons call back into the manager, after
 * closing their own screen where they sit on one the manager continues from. Each helper makes one
 * screen, leaves it hidden and records it in the manager, in the returned controls or in both.
 * Only the guidance arrow stands apart, driven by its own component without a link to the manager
 * here.
 */
#include "scenes/missions/MissionScreensBuilder.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "driving/HoldCarWhileShown.h"
#include "missions/DirectionalArrow.h"
#include "missions/MissionsManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Widgets.h"
#include "scenes/layout/UiLayout.h"
#include "scenes/shared/PaintedSprite.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;

// Unlike UiLayout::Panel, this takes the colour from the caller and returns the image, still
// active; each screen hides itself once its contents are made.
ui::Image* Panel(engine::Transform* parent, const char* name, Vector2 anchor, Vector2 size, engine::Color color,
                 Vector2 offset = {0, 0}) {
    ui::Image* panel = ui::Widgets::MakeImage(parent, name);
    panel->color = color;
    UiLayout::Place(panel, anchor, offset, size);
    return panel;
}

// Centred text, placed with no offset, so the anchor alone decides where it sits in its panel.
ui::Text* Label(engine::Transform* parent, const char* name, const std::string& text, Vector2 anchor, Vector2 size,
                int fontSize = 18) {
    ui::Text* label = ui::Widgets::MakeText(parent, name, text);
    label->fontSize = fontSize;
    label->alignment = ui::TextAnchor::MiddleCenter;
    UiLayout::Place(label, anchor, {0, 0}, size);
    return label;
}

// A button that first closes the screen it sits on, then does what it is for.
ui::Button* Action(engine::Transform* panel, const char* name, const char* label, Vector2 anchor,
                   std::function<void(MissionsManager&)> action, MissionsManager& manager) {
    ui::Button* button = UiLayout::Button(panel, name, label, anchor, {0, 0}, {150, 44});
    // Screen and manager are held by Ref and tested at each press, since the listener may outlive
    // either of them.
    engine::Ref<GameObject> screen = panel->gameObject();
    engine::Ref<MissionsManager> missions = &manager;
    button->onClick.AddListener([screen, missions, action = std::move(action)] {
        // Closing comes before the action, so that a screen the action opens, even this same one,
        // is not shut again straight afterwards.
        if (screen) screen->SetActive(false);
        if (missions) action(*missions);
    });
    return button;
}

// On the 1280-pixel reference width the panel spans x from 425 to 855. It carries no
// HoldCarWhileShown, unlike the details and result screens.
void BuildNotice(engine::Transform* canvas, MissionsManager& manager, MissionControls& out) {
    // Narrow enough to end before the house-ad icons on its right.
    ui::Image* notice = Panel(canvas, "NewMission", {0.5f, 0.78f}, {430, 130}, {0.05f, 0.2f, 0.45f, 0.9f});
    Label(notice->transform(), "Message", "NEW MISSION AVAILABLE!", {0.5f, 0.72f}, {420, 40}, 22);
    // The member function pointer becomes a std::function called with the manager, so each button
    // names its action directly.
    out.go = Action(notice->transform(), "Go", "SHOW ME", {0.3f, 0.25f}, &MissionsManager::StartFollow, manager);
    // Escape does the same as NOT NOW: it closes the notice and calls StopFollow.
    out.dismiss = UiLayout::EscapePresses(
        Action(notice->transform(), "Dismiss", "NOT NOW", {0.7f, 0.25f}, &MissionsManager::StopFollow, manager));
    notice->gameObject()->SetActive(false);
    out.notice = notice->gameObject();
    // Assigned from the controls' Ref, so manager and controls refer to the same object.
    manager.newMissionNotification = out.notice;
}

void BuildDetails(engine::Transform* canvas, MissionsManager& manager, MissionControls& out) {
    ui::Image* details = Panel(canvas, "MissionDetails", {0.5f, 0.55f}, {600, 300}, {0.0f, 0.0f, 0.0f, 0.85f});
    Label(details->transform(), "Title", "MISSION", {0.5f, 0.88f}, {560, 40}, 26);
    // Starts empty because the text depends on the mission; the manager gets the label through
    // MissionDetailsText below.
    ui::Text* description = Label(details->transform(), "Description", "", {0.5f, 0.55f}, {560, 140});
    out.accept = Action(details->transform(), "Accept", "ACCEPT", {0.3f, 0.15f}, &MissionsManager::LetsGo, manager);
    // Escape puts the mission off and never accepts it.
    out.later = UiLayout::EscapePresses(
        Action(details->transform(), "Later", "LATER", {0.7f, 0.15f}, &MissionsManager::RemindMeLater, manager));
    details->gameObject()->SetActive(false);
    // Added to the panel itself, whose active state is what showing and hiding the screen changes.
    details->gameObject()->AddComponent<HoldCarWhileShown>();
    out.details = details->gameObject();
    manager.MissionsDetailsPopup = out.details;
    manager.MissionDetailsText = description;
}

// Shared by the won and the lost screen, which differ in name, texts and colour. Both CONTINUE
// buttons call ProceedToNext, so the press itself does not tell the manager which result was
// shown. The panel is returned, and Build stores it in the controls and the manager.
GameObject* BuildResult(engine::Transform* canvas, MissionsManager& manager, const char* name, const char* title,
                        const std::string& message, engine::Color color, engine::Ref<ui::Button>& next) {
    ui::Image* result = Panel(canvas, name, {0.5f, 0.55f}, {520, 240}, color);
    Label(result->transform(), "Title", title, {0.5f, 0.78f}, {480, 50}, 30);
    Label(result->transform(), "Message", message, {0.5f, 0.5f}, {480, 40});
    // No Escape mark here, unlike the notices and the details: the result is left by pressing the
    // button.
    next = Action(result->transform(), "Continue", "CONTINUE", {0.5f, 0.18f}, &MissionsManager::ProceedToNext, manager);
    result->gameObject()->SetActive(false);
    result->gameObject()->AddComponent<HoldCarWhileShown>();
    return result->gameObject();
}

// Has the same place and size as the new-mission notice, so the two would cover each other if both
// were shown.
void BuildAllCompleted(engine::Transform* canvas, MissionsManager& manager, MissionControls& out) {
    ui::Image* notice = Panel(canvas, "AllMissionsCompleted", {0.5f, 0.78f}, {430, 130}, {0.05f, 0.35f, 0.1f, 0.9f});
    Label(notice->transform(), "Message", "ALL MISSIONS COMPLETED", {0.5f, 0.68f}, {420, 40}, 22);
    out.allCompletedOk =
        UiLayout::EscapePresses(UiLayout::Button(notice->transform(), "Ok", "OK", {0.5f, 0.25f}, {0, 0}, {150, 44}));
    const engine::Ref<GameObject> shown = notice->gameObject();
    // Closing is all this button does, so it has a listener of its own and not Action, which would
    // also need something to call on the manager.
    out.allCompletedOk->onClick.AddListener([shown] {
        if (shown) shown->SetActive(false);
    });
    notice->gameObject()->SetActive(false);
    out.allCompleted = notice->gameObject();
    manager.AllMissionsCompletedUI = out.allCompleted;
}

// The mission's panels stand in the left column under the seat-belt button, clear of the fuel
// gauges above them and the pads below: the countdown, then the earnings.
void BuildCountdown(engine::Transform* canvas, MissionsManager& manager) {
    // Anchored to the top left corner: on the reference screen its centre is at (135, 520) and it
    // covers y from 488 to 552.
    ui::Image* panel = Panel(canvas, "MissionTimer", {0.0f, 1.0f}, {200, 64}, {0.0f, 0.0f, 0.0f, 0.6f}, {135, -200});
    Label(panel->transform(), "Caption", "TIME LEFT", {0.5f, 0.8f}, {180, 18}, 12);
    manager.TimerText = Label(panel->transform(), "Time", "00:00", {0.5f, 0.38f}, {180, 36}, 28);
    panel->gameObject()->SetActive(false);
    manager.TimerUI = panel->gameObject();
}

// Placed 90 pixels lower than the countdown. It covers y from 385 to 475 on the reference screen,
// which leaves 13 pixels between the two panels.
void BuildEarnings(engine::Transform* canvas, MissionsManager& manager) {
    ui::Image* panel = Panel(canvas, "MissionEarnings", {0.0f, 1.0f}, {200, 90}, {0.0f, 0.0f, 0.0f, 0.6f}, {135, -290});
    Label(panel->transform(), "CoinsCaption", "COINS", {0.3f, 0.75f}, {90, 18}, 12);
    Label(panel->transform(), "HitsCaption", "HITS", {0.7f, 0.75f}, {90, 18}, 12);
    // Captions stay fixed; the two number labels are the parts handed to the manager, starting at
    // 0.
    manager.EarningsText = Label(panel->transform(), "Coins", "0", {0.3f, 0.35f}, {90, 40}, 26);
    manager.CountingText = Label(panel->transform(), "Hits", "0", {0.7f, 0.35f}, {90, 40}, 26);
    panel->gameObject()->SetActive(false);
    manager.EarningsUI = panel->gameObject();
}

// The guidance arrow's picture, made in code. It points down: the arrow turns it half a turn
// (and mirrors it) on top of the bearing to the target, so that it points up for straight ahead.
std::shared_ptr<render::Sprite> ArrowSprite() {
    constexpr int kSide = 64;
    return PaintedSprite::Make("Guidance arrow", kSide, kSide, [](int x, int y) {
        // Distance from the vertical middle line. The half pixel makes the picture symmetrical:
        // columns 31 and 32 both give 0.5.
        const float across = std::fabs(x - kSide / 2.0f + 0.5f);
        // A triangle widening from the tip: row 1 fills 2 columns, row 33 fills 60.
        const bool head = y < 34 && across <= 0.9f * static_cast<float>(y);
        // The shaft is 18 columns wide and starts at row 30, so it overlaps the head's last four
        // rows and leaves no seam.
        const bool shaft = y >= 30 && across <= 9.0f;
        // White takes on the image's tint unchanged. Outside the arrow the colour is still white,
        // with zero alpha, so smoothing at the edges does not mix in a dark fringe.
        return head || shaft ? engine::Color::white() : engine::Color{1, 1, 1, 0};
    });
}

// The arrow's holder stays on so that it keeps following; its graphic and distance show only
// while there is somewhere to go.
void BuildArrow(engine::Transform* canvas) {
    ui::RectTransform* holder = ui::Widgets::MakeRect(canvas, "GuidanceArrow");
    // Just under the distance panel; a little higher and the arrow's tip runs into it.
    UiLayout::Place(holder, {0.5f, 0.78f}, {0, 0}, {120, 150});
    ui::Image* graphic = ui::Widgets::MakeImage(holder->transform(), "Arrow");
    graphic->color = {1.0f, 0.85f, 0.1f, 1.0f};
    graphic->sprite = ArrowSprite();
    // Inside the 150-pixel holder the graphic covers heights 45 to 135 and the distance label 0 to
    // 24, so the two do not touch.
    UiLayout::Place(graphic, {0.5f, 0.6f}, {0, 0}, {90, 90});
    ui::Text* distance = Label(holder->transform(), "Distance", "", {0.5f, 0.08f}, {120, 24}, 18);
    // It stands on the pale sky over the road ahead, where a white label all but vanished.
    distance->color = {0.06f, 0.1f, 0.22f, 1.0f};
    distance->fontStyle = ui::FontStyle::Bold;
    // Graphic and label are switched off one by one; switching off the holder would also stop the
    // component on it.
    graphic->gameObject()->SetActive(false);
    distance->gameObject()->SetActive(false);
    auto* arrow = holder->gameObject()->AddComponent<DirectionalArrow>();
    // This has to be the graphic's own object and not the holder, so that hiding the arrow leaves
    // the component active.
    arrow->ArrowUIParent = graphic->gameObject();
    arrow->distanceText = distance;
}

}  // namespace

// The canvas needs to be a valid one, as the helpers use it unchecked. The order also sets the
// stacking among siblings: the result screens are made last and so lie over the notices, whose
// area they partly share.
MissionControls MissionScreensBuilder::Build(engine::Transform* canvas, MissionsManager& manager) {
    MissionControls controls;
    BuildCountdown(canvas, manager);
    BuildEarnings(canvas, manager);
    BuildArrow(canvas);
    BuildNotice(canvas, manager, controls);
    BuildDetails(canvas, manager, controls);
    BuildAllCompleted(canvas, manager, controls);
    // The amount is taken from the manager's constant, so the text follows a change of the reward.
    controls.complete = BuildResult(canvas, manager, "MissionComplete", "MISSION COMPLETE",
                                    "+" + std::to_string(MissionsManager::kMissionReward) + " COINS",
                                    {0.05f, 0.35f, 0.1f, 0.9f}, controls.completeContinue);
    controls.failed = BuildResult(canvas, manager, "MissionFailed", "MISSION FAILED", "TRY IT AGAIN",
                                  {0.4f, 0.05f, 0.05f, 0.9f}, controls.failedContinue);
    manager.MissionsCompletePopup = controls.complete;
    manager.MissionsFailedPopup = controls.failed;
    return controls;
}

}  // namespace scenes
