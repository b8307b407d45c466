/*
 * Gathers throttle, steering and hand brake from several sources into shared fields and passes
 * them to the vehicle controller once per Update. Start runs a routine that applies the stored
 * control choice and looks for the controller at the end of the frame; while there is none, Update
 * does nothing. The button actions write the same fields between updates, so a press lasts until
 * it is released or overwritten.
 */
#include "driving/InputSystem.h"

#include "core/PrefsStore.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/legacy/CameraManager.h"
#include "platform/legacy/Horn.h"
#include "platform/legacy/SteeringWheel.h"
#include "platform/legacy/VehicleController.h"
#include "platform/ui/Image.h"

using input::Input;
using input::KeyCode;

void InputSystem::Start() { StartRoutine(Begin()); }

engine::Routine InputSystem::Begin() {
    if (autoSwitch) controllType = InputType::Mobile;
    hornComponent = GetComponent<legacy::Horn>();
    camManager = GetComponent<legacy::CameraManager>();
    // With nothing stored the choice reads as 0, the wheel; a value without a case leaves both
    // layouts as the scene has them.
    switch (PrefsStore::GetInt(kControlTypeKey, 0)) {
        case 0:
            if (sWheel) sWheel->SetActive(true);
            if (arrowKeys) arrowKeys->SetActive(false);
            sWheelControl = true;
            break;
        case 1:
            if (sWheel) sWheel->SetActive(false);
            if (arrowKeys) arrowKeys->SetActive(true);
            break;
        case 3:
            if (sWheel) sWheel->SetActive(false);
            if (arrowKeys) arrowKeys->SetActive(false);
            accelInput = true;
            break;
        default: break;
    }
    co_await engine::EndOfFrame();
    controller = engine::FindObjectOfType<legacy::VehicleController>();
}

void InputSystem::Update() {
    if (!controller) return;
    const float tilt = Input::acceleration().x;
    if (accelInput && (tilt > kTiltDeadZone || tilt < -kTiltDeadZone)) steerInput = tilt;
    // Later sources win: the wheel replaces the tilt, and in Keyboard mode the keys replace both.
    if (sWheelControl && steeringWheel) steerInput = steeringWheel->GetClampedValue();
    if (controllType == InputType::Keyboard) ReadKeyboard();
    controller->Move(motorInput, steerInput, handBrake);
}

void InputSystem::ReadKeyboard() {
    const float vertical = Input::GetAxis("Vertical");
    // Throttle is all or nothing: an axis of 0.3 gives 1, or -1 while reversing. Pulling back
    // brakes instead of driving backwards.
    motorInput = vertical > 0.0f ? Forward() : 0.0f;
    steerInput = Input::GetAxis("Horizontal");
    handBrake = Input::GetKey(KeyCode::Space) || vertical < 0.0f;
    if (Input::GetKeyDown(KeyCode::R)) {
        reversing = !reversing;
        if (reverseImage) ShowReverse();
    }
    if (hornComponent) {
        if (Input::GetKey(KeyCode::H)) hornComponent->HornOn();
        if (Input::GetKeyUp(KeyCode::H) || Input::GetKeyUp(KeyCode::Space)) hornComponent->HornOff();
    }
    if (Input::GetKeyDown(KeyCode::C) && camManager) camManager->NextCamera();
}

void InputSystem::Throttle() { motorInput = Forward(); }

void InputSystem::ThrottleRelease() {
    // In Keyboard mode the next Update rewrites the throttle from the axis, so only touch control
    // needs the reset.
    if (controllType == InputType::Mobile) motorInput = 0.0f;
}

void InputSystem::Steer(bool right) { steerInput = right ? 1.0f : -1.0f; }

void InputSystem::SteerRelease() {
    if (controllType == InputType::Mobile) steerInput = 0.0f;
}

void InputSystem::Brake(bool state) { handBrake = state; }

void InputSystem::ToggleReversing() {
    reversing = !reversing;
    ShowReverse();
}

void InputSystem::ShowReverse() {
    if (reverseImage) reverseImage->sprite = reversing ? reverseOnSprite : reverseOffSprite;
}
