/*
 * Merges keyboard, game pad, touches and tilt into one DriveInput a frame and writes it to the
 * player's controls. Update first shows the pads that fit the settings, because Held ignores
 * hidden ones. Read then collects the frame's pressed points, which the pad checks in Read and
 * Shift all use, so it has to run before Shift. Gear shifts and the engine buttons act directly on
 * the car or the button and do not pass through DriveInput. What was last written is remembered,
 * so that idle frames and OnDisable leave other writers' values alone.
 */
#include "platform/vehicle/PlayerDriveInput.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/Gearbox.h"
#include "platform/vehicle/VehicleSceneManager.h"

namespace vehicle {

namespace {

using engine::Mathf;
using input::DriveAction;
using input::Input;
using input::KeyCode;
using input::PadButton;

// Exact float comparison is enough here: it looks for a copied value or for the zero defaults, not
// for a computed result.
bool Same(const DriveInput& a, const DriveInput& b) {
    return a.throttle == b.throttle && a.brake == b.brake && a.steering == b.steering && a.handBrake == b.handBrake &&
           a.nitro == b.nitro;
}

bool Idle(const DriveInput& in) { return Same(in, DriveInput{}); }

bool Pressing(const input::Touch& touch) {
    return touch.phase != input::TouchPhase::Ended && touch.phase != input::TouchPhase::Canceled;
}

float Amount(bool held) { return held ? 1.0f : 0.0f; }

// The one of two steering requests that turns harder; the first on a tie.
float Stronger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// The keyboard and the game pad: what a layer over the game (a full-screen ad) or the player
// walking the interface with the keys takes for itself, the car does not get.
bool Key(DriveAction action) { return Input::GetKey(Input::KeyFor(action)); }
bool KeyDown(DriveAction action) { return Input::GetKeyDown(Input::KeyFor(action)); }

// The d-pad steers all the way, like the arrow keys.
float DPadSteering() {
    // Both directions held cancel out to 0.
    return Amount(Input::GetPadButton(PadButton::DPadRight)) - Amount(Input::GetPadButton(PadButton::DPadLeft));
}

DriveInput ReadKeysAndPad() {
    DriveInput in;
    if (ui::EventSystem::KeyboardTakenByInterface()) return in;
    // One axis serves both pedals: -0.6 gives no throttle and 0.6 brake, unless the game pad asks
    // for more.
    const float vertical = Input::GetAxis("Vertical");
    in.throttle = std::max(std::max(vertical, 0.0f), Input::GetPadAxis(input::PadAxis::Throttle));
    in.brake = std::max(std::max(-vertical, 0.0f), Input::GetPadAxis(input::PadAxis::Brake));
    in.steering =
        Stronger(Stronger(Input::GetAxis("Horizontal"), Input::GetPadAxis(input::PadAxis::Steering)), DPadSteering());
    in.handBrake = Amount(Key(DriveAction::HandBrake) || Input::GetPadButton(PadButton::A));
    in.nitro = Key(DriveAction::Nitro) || Input::GetPadButton(PadButton::X);
    return in;
}

template <typename T>
void Show(const engine::Ref<T>& pad, bool shown) {
    if (T* element = pad.get()) element->gameObject()->SetActive(shown);
}

std::string GearName(int gear) {
    if (gear == Gearbox::kReverse) return "R";
    if (gear == Gearbox::kNeutral) return "N";
    return std::to_string(gear + 1);
}

}  // namespace

void PlayerDriveInput::Update() {
    const VehicleSettings& settings = VehicleSettings::Get();
    const MobileController kind = settings.mobileController;
    ShowSteeringPadsFor(kind);
    ShowGearPads(!settings.automaticGear);
    const DriveInput now = Read(kind);
    Shift(!settings.automaticGear);
    StartOrStop();
    // On the frame after letting go, written_ is not idle yet, so the zeros are written once; from
    // the next frame on this returns and another writer's values stay.
    if (Idle(now) && Idle(written_)) return;
    DriveInput::Player() = now;
    written_ = now;
}

void PlayerDriveInput::OnDisable() {
    if (Idle(written_)) return;
    DriveInput& player = DriveInput::Player();
    // Values that differ from the last write came from someone else and are kept.
    if (Same(player, written_)) player.Release();
    written_ = DriveInput{};
}

DriveInput PlayerDriveInput::Read(MobileController kind) {
    GatherPressedPoints();
    DriveInput in = ReadKeysAndPad();
    in.throttle = std::max(in.throttle, Amount(Held(pads.gas)));
    in.brake = std::max(in.brake, Amount(Held(pads.brake)));
    in.steering = Stronger(in.steering, ScreenSteering(kind));
    in.handBrake = std::max(in.handBrake, Amount(Held(pads.handBrake)));
    in.nitro = in.nitro || Held(pads.nitro);
    return in;
}

void PlayerDriveInput::Shift(bool manual) {
    const bool up = Held(pads.shiftUp), down = Held(pads.shiftDown);
    // A press is a pad held now but not last frame. The held flags are updated before the early
    // return below, so a pad already held while there was no car does not shift when one appears.
    const bool upPressed = up && !shiftUpHeld_, downPressed = down && !shiftDownHeld_;
    shiftUpHeld_ = up;
    shiftDownHeld_ = down;
    VehicleSceneManager* scene = VehicleSceneManager::Instance();
    CarController* car = scene ? scene->activePlayerVehicle() : nullptr;
    if (!manual || !car) return;
    const bool keys = !ui::EventSystem::KeyboardTakenByInterface();
    // A pad and a key pressed in the same frame make one shift, not two.
    if (upPressed || (keys && (KeyDown(DriveAction::ShiftUp) || Input::GetPadButtonDown(PadButton::RightShoulder))))
        car->ShiftUp();
    if (downPressed || (keys && (KeyDown(DriveAction::ShiftDown) || Input::GetPadButtonDown(PadButton::LeftShoulder))))
        car->ShiftDown();
    if (ui::Text* label = pads.gear.get()) {
        std::string name = GearName(car->currentGear());
        if (label->text != name) label->text = std::move(name);
    }
}

void PlayerDriveInput::StartOrStop() {
    if (ui::EventSystem::KeyboardTakenByInterface()) return;
    if (!KeyDown(DriveAction::StartStop) && !Input::GetPadButtonDown(PadButton::Y)) return;
    // Clicks the first button that is visible and interactable, then returns: the click may bring
    // up the other button, which the same press would otherwise click too.
    for (const engine::Ref<ui::Button>& button : {pads.startEngine, pads.stopEngine})
        if (ui::Button* shown = button.get();
            shown && shown->IsInteractable() && shown->gameObject()->activeInHierarchy()) {
            shown->Click();
            return;
        }
}

// Refills the list from scratch each frame, touches first and the pointer last. A point that
// arrives as both does no harm, since Held asks only whether any point is inside and WheelSteering
// takes the first match.
void PlayerDriveInput::GatherPressedPoints() {
    pressed_.clear();
    for (int i = 0; i < Input::touchCount(); ++i)
        if (const input::Touch touch = Input::GetTouch(i); Pressing(touch)) pressed_.push_back(touch.position);
    if (Input::GetMouseButton(0)) {
        const engine::Vector3 pointer = Input::mousePosition();
        pressed_.push_back({pointer.x, pointer.y});
    }
}

bool PlayerDriveInput::Held(const engine::Ref<ui::RectTransform>& pad) const {
    const ui::RectTransform* rect = pad.get();
    if (!rect || !rect->gameObject()->activeInHierarchy()) return false;
    return std::any_of(pressed_.begin(), pressed_.end(),
                       [rect](engine::Vector2 p) { return rect->ContainsScreenPoint(p); });
}

float PlayerDriveInput::ScreenSteering(MobileController kind) const {
    switch (kind) {
        // Left and right held together steer straight.
        case MobileController::TouchScreen: return Amount(Held(pads.right)) - Amount(Held(pads.left));
        case MobileController::Gyro: return TiltSteering(Input::acceleration().x);
        // A joystick is read like the wheel: by how far from its centre it is pushed.
        case MobileController::SteeringWheel:
        case MobileController::Joystick: return WheelSteering();
    }
    return 0.0f;
}

float PlayerDriveInput::WheelSteering() const {
    const ui::RectTransform* wheel = pads.steeringWheel.get();
    if (!wheel || !wheel->gameObject()->activeInHierarchy()) return 0.0f;
    const render::Rect area = wheel->screenRect();
    const float halfWidth = area.width * 0.5f;
    if (!(halfWidth > 0.0f)) return 0.0f;
    // The first finger on the wheel turns it; a second one resting there does not fight it.
    for (engine::Vector2 p : pressed_)
        if (area.Contains(p)) return Mathf::Clamp((p.x - area.center().x) / halfWidth, -1.0f, 1.0f);
    return 0.0f;
}

// Steering starts from 0 at the edge of the dead zone, so there is no jump there. With the
// defaults, -0.25 is 0.2 beyond the zone out of a span of 0.4, which gives -0.5. If full lock is
// not above the dead zone, any tilt beyond it steers all the way, which also avoids dividing by
// zero.
float PlayerDriveInput::TiltSteering(float sideways) const {
    const float beyond = std::fabs(sideways) - tiltDeadZone;
    if (!(beyond > 0.0f)) return 0.0f;  // inside the dead zone, or a sensor reading that is not a number
    const float span = tiltFullLock - tiltDeadZone;
    const float amount = span > 0.0f ? std::min(beyond / span, 1.0f) : 1.0f;
    return std::copysign(amount, sideways);
}

void PlayerDriveInput::ShowSteeringPadsFor(MobileController kind) {
    // Acts only when the kind changes. padsShown_ forces the first call through, as shownFor_
    // starts out as a valid kind and could match by chance.
    if (padsShown_ && kind == shownFor_) return;
    const bool buttons = kind == MobileController::TouchScreen;
    const bool wheel = kind == MobileController::SteeringWheel || kind == MobileController::Joystick;
    Show(pads.left, buttons);
    Show(pads.right, buttons);
    Show(pads.steeringWheel, wheel);
    padsShown_ = true;
    shownFor_ = kind;
}

void PlayerDriveInput::ShowGearPads(bool manual) {
    // The starting -1 equals neither 0 nor 1, so the first call always sets the pads.
    if (gearPadsShown_ == static_cast<int>(manual)) return;
    Show(pads.shiftUp, manual);
    Show(pads.shiftDown, manual);
    Show(pads.gear, manual);
    gearPadsShown_ = static_cast<int>(manual);
}

}  // namespace vehicle
