#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Signal.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/input/Gyroscope.h"
#include "platform/input/InputEvent.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace input {

// What the player does, as this frame sees it. Edges (Down, Up, Began, Ended) hold for exactly
// one frame, from the input phase until the next one. Screen positions are pixels with the
// origin at the bottom left.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // 0 primary, 1 secondary, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static engine::Vector3 mousePosition();
    // Wheel movement this frame, in notches.
    static engine::Vector2 mouseScrollDelta();
    // What was typed this frame (UTF-8); "\b" erases a character, "\n" confirms.
    static const std::string& inputString();

    static int touchCount();
    // The touch at `index` in the order the fingers went down; an empty touch (fingerId -1) for
    // an index out of range.
    static Touch GetTouch(int index);
    static bool touchSupported();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // "Horizontal" and "Vertical" (arrows and WASD), "Mouse X", "Mouse Y", "Mouse ScrollWheel".
    // An unknown name reads 0 and is reported once.
    static float GetAxis(std::string_view name);
    // Keyboard axes: -1, 0 or 1 without easing.
    static float GetAxisRaw(std::string_view name);

    // A game pad's analogue control: steering -1 to 1, throttle and brake 0 to 1; 0 without a pad.
    static float GetPadAxis(PadAxis axis);
    // A game pad's button, with edges like a key's; false without a pad.
    static bool GetPadButton(PadButton button);
    static bool GetPadButtonDown(PadButton button);
    static bool GetPadButtonUp(PadButton button);
    // The key the player drives `action` with (KeyBindings).
    static KeyCode KeyFor(DriveAction action);

    // Tilt: the device's acceleration in units of gravity.
    static engine::Vector3 acceleration();
    static Gyroscope& gyro();

    // Raised in the input phase with the screen position of every press of the primary mouse
    // button and of every finger that goes down. The physics layer turns it into OnMouseDown on
    // the collider under that point.
    static inline engine::Signal<engine::Vector3> OnPointerDown;
};

}  // namespace input
