#include "autoplay/Hand.h"

#include "platform/input/SimulatedInput.h"

namespace autoplay {

using input::KeyCode;
using input::PadAxis;

Hand::Hand(std::shared_ptr<input::SimulatedInput> device) : device_(std::move(device)) {}

void Hand::Click(engine::Vector2 at) {
    device_->MovePointer(at);
    device_->PressMouseButton(0);
    // The input system keeps a button to one change a frame, so the release lands a frame later.
    device_->ReleaseMouseButton(0);
}

void Hand::PressAt(engine::Vector2 at) {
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

void Hand::Drive(const vehicle::DriveInput& wanted) {
    if (wanted.steering != sent_.steering) SendAxis(PadAxis::Steering, wanted.steering);
    if (wanted.throttle != sent_.throttle) SendAxis(PadAxis::Throttle, wanted.throttle);
    if (wanted.brake != sent_.brake) SendAxis(PadAxis::Brake, wanted.brake);
    const bool handBrake = wanted.handBrake > 0.5f;
    if (handBrake != handBrakeDown_) HoldKey(KeyCode::Space, handBrake);
    if (wanted.nitro != nitroDown_) HoldKey(KeyCode::LeftShift, wanted.nitro);
    handBrakeDown_ = handBrake;
    nitroDown_ = wanted.nitro;
    sent_ = wanted;
}

void Hand::LetGoOfTheCar() { Drive(vehicle::DriveInput{}); }

}  // namespace autoplay
