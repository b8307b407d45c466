#include "platform/input/Input.h"

#include "platform/engine/Debug.h"
#include "platform/input/InputSystem.h"

namespace input {

namespace {
InputSystem& System() { return InputSystem::Get(); }
// The key code's number is the key's index in ButtonStates.
int Key(KeyCode key) { return static_cast<int>(key); }
}  // namespace

bool Input::GetKey(KeyCode key) { return System().keys().held(Key(key)); }
bool Input::GetKeyDown(KeyCode key) { return System().keys().down(Key(key)); }
bool Input::GetKeyUp(KeyCode key) { return System().keys().up(Key(key)); }
bool Input::anyKey() { return System().keys().anyHeld() || System().mouseButtons().anyHeld(); }
bool Input::anyKeyDown() { return System().keys().anyDown() || System().mouseButtons().anyDown(); }

// The button number goes through unchecked; ButtonStates answers false for an index out of range.
bool Input::GetMouseButton(int button) { return System().mouseButtons().held(button); }
bool Input::GetMouseButtonDown(int button) { return System().mouseButtons().down(button); }
bool Input::GetMouseButtonUp(int button) { return System().mouseButtons().up(button); }
engine::Vector3 Input::mousePosition() { return System().mousePosition(); }
engine::Vector2 Input::mouseScrollDelta() { return System().mouseScrollDelta(); }
const std::string& Input::inputString() { return System().inputString(); }

int Input::touchCount() { return System().touches().count(); }

Touch Input::GetTouch(int index) {
    const TouchTracker& touches = System().touches();
    // The range is checked here, before at() is called; with two touches, 0 and 1 pass and 2 is
    // logged.
    if (index >= 0 && index < touches.count()) return touches.at(index);
    engine::Debug::LogError("Input::GetTouch: no touch at index " + std::to_string(index));
    return Touch{};
}

bool Input::touchSupported() { return System().device().touchSupported(); }
bool Input::multiTouchEnabled() { return System().touches().multiTouchEnabled(); }
void Input::SetMultiTouchEnabled(bool enabled) { System().touches().SetMultiTouchEnabled(enabled); }

float Input::GetAxis(std::string_view name) {
    // Null means an unknown name, which axis() has already reported.
    const VirtualAxis* a = System().axis(name);
    return a ? a->value() : 0.0f;
}

float Input::GetAxisRaw(std::string_view name) {
    const VirtualAxis* a = System().axis(name);
    return a ? a->raw() : 0.0f;
}

float Input::GetPadAxis(PadAxis axis) { return System().padAxis(axis); }
bool Input::GetPadButton(PadButton button) { return System().padButtons().held(static_cast<int>(button)); }
bool Input::GetPadButtonDown(PadButton button) { return System().padButtons().down(static_cast<int>(button)); }
bool Input::GetPadButtonUp(PadButton button) { return System().padButtons().up(static_cast<int>(button)); }
KeyCode Input::KeyFor(DriveAction action) { return System().bindings().Key(action); }

engine::Vector3 Input::acceleration() { return System().motion().acceleration; }
Gyroscope& Input::gyro() { return System().gyro(); }

}  // namespace input
