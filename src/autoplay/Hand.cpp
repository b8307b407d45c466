/*
 * Turns clicks, keys and pad moves into events on one shared simulated input device, and keeps
 * track of who may click and when. Press is the guarded way in: it checks the tie, the running
 * click and the holder, asks ScreenSearch for a reachable point and hands that to Click. Drive
 * remembers what it last sent, so a caller can repeat its wanted state as often as it likes.
 */
#include "autoplay/Hand.h"

#include "autoplay/ScreenSearch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/SimulatedInput.h"

namespace autoplay {

using input::KeyCode;
using input::PadAxis;

Hand::Hand(std::shared_ptr<input::SimulatedInput> device) : device_(std::move(device)) {}

void Hand::Click(engine::Vector2 at) {
    if (tied_) return;
    device_->Click(at);
    // A click in frame 10 makes Busy true in frames 10 and 11, while press and release land; Press
    // can click again from frame 12.
    busyUntil_ = engine::Time::frameCount() + 2;
}

bool Hand::Press(engine::GameObject& control, const void* by) {
    if (tied_ || Busy() || HeldByOther(by)) return false;
    const auto at = ScreenSearch::PressPoint(control);
    if (!at) return false;
    Click(*at);
    return true;
}

bool Hand::Busy() const { return engine::Time::frameCount() < busyUntil_; }

bool Hand::Take(const void* by) {
    if (HeldByOther(by)) return false;
    holder_ = by;
    return true;
}

void Hand::LetGo(const void* by) {
    // A caller that is not the holder changes nothing, so a late LetGo cannot free somebody else's
    // hold.
    if (holder_ == by) holder_ = nullptr;
}

void Hand::PressAt(engine::Vector2 at) {
    if (tied_) return;
    device_->MovePointer(at);
    device_->PressMouseButton(0);
}

void Hand::MoveTo(engine::Vector2 at) { device_->MovePointer(at); }

void Hand::Release() { device_->ReleaseMouseButton(0); }

void Hand::Scroll(engine::Vector2 at, float notches) {
    device_->MovePointer(at);
    device_->Scroll(notches);
}

void Hand::Tap(KeyCode key) {
    device_->PressKey(key);
    device_->ReleaseKey(key);
}

void Hand::HoldKey(KeyCode key, bool down) {
    if (down)
        device_->PressKey(key);
    else
        device_->ReleaseKey(key);
}

void Hand::Type(const std::string& text) { device_->TypeText(text); }

void Hand::SendAxis(PadAxis axis, float value) { device_->MovePadAxis(axis, value); }

void Hand::HoldPadButton(input::PadButton button, bool down) {
    if (down)
        device_->PressPadButton(button);
    else
        device_->ReleasePadButton(button);
}

void Hand::Drive(const vehicle::DriveInput& wanted) {
    if (tied_) return;
    if (wanted.steering != sent_.steering) SendAxis(PadAxis::Steering, wanted.steering);
    if (wanted.throttle != sent_.throttle) SendAxis(PadAxis::Throttle, wanted.throttle);
    if (wanted.brake != sent_.brake) SendAxis(PadAxis::Brake, wanted.brake);
    // The pad button has no halfway: the analogue value counts as pressed only above 0.5, and
    // exactly 0.5 is released.
    const bool handBrake = wanted.handBrake > 0.5f;
    if (handBrake != handBrakeDown_) HoldPadButton(input::PadButton::A, handBrake);
    if (wanted.nitro != nitroDown_) HoldPadButton(input::PadButton::X, wanted.nitro);
    handBrakeDown_ = handBrake;
    nitroDown_ = wanted.nitro;
    sent_ = wanted;
}

void Hand::LetGoOfTheCar() { Drive(vehicle::DriveInput{}); }

}  // namespace autoplay
