/*
 * Builds the driving pads and the controls settings screen on the scene's canvas.
 * BuildTouchControls makes the pads, writes them into the context and hands back the four groups
 * that can change sides; BuildSettings gives those groups to the settings component in pairs and
 * connects the screen's buttons to it. The canvas must exist, and the START, STOP and CONTROLS
 * buttons are picked up from the context as they are at that moment, so DrivingHudBuilder has to
 * run first.
 */
#include "scenes/driving/ControlsBuilder.h"

#include <initializer_list>

#include "driving/MobileControllerType.h"
#include "platform/ui/Widgets.h"
#include "scenes/driving/DrivingSceneContext.h"
#include "scenes/driving/PadFaces.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;

// A bare rectangle to hold pads: moving it moves the pads inside, which is what lets a whole side
// be swapped at once.
ui::RectTransform* Group(engine::Transform* parent, const char* name, Vector2 anchor, Vector2 offset, Vector2 size) {
    ui::RectTransform* group = ui::Widgets::MakeRect(parent, name);
    UiLayout::Place(group, anchor, offset, size);
    return group;
}

// The offset is zero, so the anchor alone sets the pad's place in its group: {0.25, 0.5} in the
// 300 wide pedals group is a point 75 from the left edge.
ui::RectTransform* Pad(engine::Transform* parent, const char* name, Vector2 anchor, Vector2 size) {
    ui::Image* pad = ui::Widgets::MakeImage(parent, name);
    pad->color = {1.0f, 1.0f, 1.0f, 0.35f};
    UiLayout::Place(pad, anchor, {0, 0}, size);
    return pad->GetComponent<ui::RectTransform>();
}

// Shift up above, the gear between, shift down below; the player's controls show them only
// with manual gears.
void BuildGearPads(engine::Transform* root, vehicle::PlayerDriveInput::Pads& pads) {
    // This group is not part of Sides, so the gears stay at the right when the sides are swapped.
    ui::RectTransform* gears = Group(root, "Gears", {1.0f, 0.0f}, {-370, 130}, {90, 220});
    pads.shiftUp = Pad(gears->transform(), "ShiftUp", {0.5f, 0.82f}, {80, 70});
    pads.shiftDown = Pad(gears->transform(), "ShiftDown", {0.5f, 0.18f}, {80, 70});
    UiLayout::Place(ui::Widgets::MakeText(pads.shiftUp->transform(), "Label", "+"), {0.5f, 0.5f}, {0, 0}, {80, 70});
    UiLayout::Place(ui::Widgets::MakeText(pads.shiftDown->transform(), "Label", "-"), {0.5f, 0.5f}, {0, 0}, {80, 70});
    pads.gear = ui::Widgets::MakeText(gears->transform(), "Gear", "1");
    UiLayout::Place(pads.gear.get(), {0.5f, 0.5f}, {0, 0}, {80, 60});
    // The scene starts in automatic.
    for (engine::Component* part :
         std::initializer_list<engine::Component*>{pads.shiftUp.get(), pads.shiftDown.get(), pads.gear.get()})
        part->gameObject()->SetActive(false);
}

// Carries the groups from BuildTouchControls to BuildSettings within one Build; it does not own
// them.
struct Sides {
    ui::RectTransform* steering;
    ui::RectTransform* pedals;
    ui::RectTransform* handBrake;
    ui::RectTransform* nitro;
};

// The player's controls read the pads where they are each frame, so a swap of the groups keeps
// every pad's function.
Sides BuildTouchControls(engine::Transform* canvas, vehicle::PlayerDriveInput::Pads& pads) {
    ui::RectTransform* root = ui::Widgets::MakeRect(canvas, "TouchControls");
    root->Stretch();
    Sides s{};
    s.steering = Group(root->transform(), "Steering", {0.0f, 0.0f}, {170, 110}, {300, 180});
    pads.steeringWheel = Pad(s.steering->transform(), "SteeringWheel", {0.5f, 0.5f}, {170, 170});
    pads.left = Pad(s.steering->transform(), "Left", {0.15f, 0.5f}, {80, 80});
    pads.right = Pad(s.steering->transform(), "Right", {0.85f, 0.5f}, {80, 80});
    s.pedals = Group(root->transform(), "Pedals", {1.0f, 0.0f}, {-170, 110}, {300, 180});
    // The pedals' anchors are 150 apart (0.25 and 0.75 of 300) and both pads are 100 wide, which
    // leaves a gap of 50 between them.
    pads.brake = Pad(s.pedals->transform(), "Brake", {0.25f, 0.5f}, {100, 140});
    pads.gas = Pad(s.pedals->transform(), "Gas", {0.75f, 0.5f}, {100, 160});
    s.handBrake = Group(root->transform(), "HandBrake", {0.0f, 0.0f}, {90, 260}, {90, 90});
    pads.handBrake = Pad(s.handBrake->transform(), "Pad", {0.5f, 0.5f}, {90, 90});
    s.nitro = Group(root->transform(), "Nitro", {1.0f, 0.0f}, {-90, 260}, {90, 90});
    pads.nitro = Pad(s.nitro->transform(), "Pad", {0.5f, 0.5f}, {90, 90});
    BuildGearPads(root->transform(), pads);
    // Comes after the gear pads are built, because it is handed the complete set of pads.
    PadFaces::Paint(pads);
    return s;
}

SwapUI Pair(const char* id, ui::RectTransform* first, ui::RectTransform* second) {
    SwapUI pair;
    pair.ID = id;
    pair.UI1 = first;
    pair.UI2 = second;
    return pair;
}

ui::Button* Button(engine::Transform* parent, const char* name, const char* label, Vector2 anchor, Vector2 size) {
    return UiLayout::Button(parent, name, label, anchor, {0, 0}, size);
}

// The settings component sits on an object that stays active, so the stored choice reaches the
// car at every scene start, not only once the screen has been opened.
void BuildSettings(engine::Transform* canvas, const Sides& sides, DrivingControls& controls) {
    ui::RectTransform* root = ui::Widgets::MakeRect(canvas, "ControlsSettings");
    root->Stretch();
    auto* settings = root->gameObject()->AddComponent<MobileControllerType>();
    settings->activeColor = {0.3f, 0.85f, 0.3f, 1.0f};
    // Each group is paired with its mirror image across the screen. Steering and pedals have
    // offsets 170 and -170 and the same 300 by 180 size, and hand brake and nitro match in the
    // same way, so either group fits the other's place.
    settings->UIs = {Pair("Steering and pedals", sides.steering, sides.pedals),
                     Pair("Hand brake and nitro", sides.handBrake, sides.nitro)};

    ui::Image* panel = ui::Widgets::MakeImage(root->transform(), "Panel");
    panel->color = {0.0f, 0.0f, 0.0f, 0.85f};
    UiLayout::Place(panel, {0.5f, 0.5f}, {0, 0}, {640, 360});
    UiLayout::Place(ui::Widgets::MakeText(panel->transform(), "Caption", "CONTROLS"), {0.5f, 0.88f}, {0, 0}, {400, 40});
    const char* names[3] = {"SteeringWheel", "TouchButtons", "Tilt"};
    const char* labels[3] = {"STEERING WHEEL", "BUTTONS", "TILT"};
    // The index is the number given to SetController and the slot in controllerChoices, so names,
    // labels and images must keep one order: 0 steering wheel, 1 buttons, 2 tilt. The anchors come
    // out at 0.2, 0.5 and 0.8 of the panel's width.
    for (int i = 0; i < 3; ++i) {
        ui::Button* choice = Button(panel->transform(), names[i], labels[i], {0.2f + 0.3f * i, 0.62f}, {170, 90});
        settings->ControllersImages.emplace_back(choice->GetComponent<ui::Image>());
        // The handler outlives this function, so it holds a Ref and tests it at each press instead
        // of keeping the bare pointer.
        const Ref<MobileControllerType> target = settings;
        choice->onClick.AddListener([target, i] {
            if (target) target->SetController(i);
        });
        controls.controllerChoices[i] = choice;
    }
    controls.swapControls = Button(panel->transform(), "Swap", "SWAP SIDES", {0.3f, 0.3f}, {200, 44});
    controls.swapControls->onClick.AddListener([target = Ref<MobileControllerType>(settings)] {
        if (target) target->SetDriveType();
    });
    // Created off, in step with the gear pads that BuildGearPads hides.
    ui::Toggle* manual = ui::Widgets::MakeToggle(panel->transform(), "ManualGears", "MANUAL GEARS", false);
    UiLayout::Place(manual, {0.7f, 0.3f}, {0, 0}, {200, 44});
    const Ref<ui::Toggle> toggle = manual;
    // The new value is ignored because the component is handed the toggle itself. SWAP SIDES calls
    // the same method name without an argument, so dropping the argument here would swap the sides
    // instead.
    manual->onValueChanged.AddListener([target = Ref<MobileControllerType>(settings), toggle](bool) {
        if (target && toggle) target->SetDriveType(toggle.get());
    });
    controls.manualGears = manual;
    controls.closeControls =
        UiLayout::EscapePresses(Button(panel->transform(), "Close", "CLOSE", {0.5f, 0.1f}, {160, 40}));

    const Ref<GameObject> shown = panel->gameObject();
    controls.closeControls->onClick.AddListener([shown] {
        if (shown) shown->SetActive(false);
    });
    // The CONTROLS button is made with the pause menu, which DrivingHudBuilder builds only when
    // there is a game manager. Without the button the panel is still made, but nothing here opens
    // it.
    if (controls.openControls)
        controls.openControls->onClick.AddListener([shown] {
            if (shown) shown->SetActive(true);
        });
    panel->gameObject()->SetActive(false);
    controls.controlsSettings = panel->gameObject();
}

}  // namespace

void ControlsBuilder::Build(DrivingSceneContext& scene) {
    engine::Transform* canvas = scene.canvas->transform();
    // The settings screen needs the groups that the pads sit in, and nesting the calls makes sure
    // the pads are built first.
    BuildSettings(canvas, BuildTouchControls(canvas, scene.controls.drivePads), scene.controls);
    // The start/stop key and the pad's Y press the engine button that shows.
    scene.controls.drivePads.startEngine = scene.controls.startEngine;
    scene.controls.drivePads.stopEngine = scene.controls.stopEngine;
}

}  // namespace scenes
