#pragma once
#include <string>

#include "platform/engine/Vector2.h"
#include "platform/input/KeyCode.h"

namespace input {

// A game pad's analogue controls as the game reads them: a front end maps its sticks and triggers
// onto these, and a scripted player drives through them. Each holds its last value until the next
// report.
enum class PadAxis {
    Steering,  // -1 full left to 1 full right
    Throttle,  // 0 to 1
    Brake,     // 0 to 1
};
inline constexpr int kPadAxisCount = static_cast<int>(PadAxis::Brake) + 1;

// A game pad's buttons by where they are on a pad of the usual layout (A at the bottom of the
// four face buttons, B right of it, X left, Y on top), whatever the pad prints on them.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
};
inline constexpr int kPadButtonCount = static_cast<int>(PadButton::DPadRight) + 1;

// One thing that happened on a device, in the order it happened. Positions are screen pixels,
// origin bottom left.
struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        MouseButtonDown,  // `button` at `position`
        MouseButtonUp,
        PointerMove,  // the pointer is now at `position`
        Scroll,       // `position` holds the wheel movement in notches (y: away from the user)
        TouchBegan,   // finger `fingerId` at `position`
        TouchMoved,
        TouchEnded,
        TouchCanceled,
        Text,           // characters typed, UTF-8 in `text`; "\b" erases one, "\n" confirms
        PadAxisMoved,   // the pad's `axis` now reads `value`
        PadButtonDown,  // the pad's button `button` (a PadButton)
        PadButtonUp,
    };
    Type type = Type::PointerMove;
    KeyCode key = KeyCode::None;
    int button = 0;
    int fingerId = 0;
    engine::Vector2 position;
    std::string text;
    PadAxis axis = PadAxis::Steering;
    float value = 0.0f;

    static InputEvent Key(Type type, KeyCode key) {
        InputEvent e;
        e.type = type;
        e.key = key;
        return e;
    }
    static InputEvent Button(Type type, int button, engine::Vector2 at) {
        InputEvent e = At(type, at);
        e.button = button;
        return e;
    }
    static InputEvent Finger(Type type, int fingerId, engine::Vector2 at) {
        InputEvent e = At(type, at);
        e.fingerId = fingerId;
        return e;
    }
    static InputEvent Typed(std::string typed) {
        InputEvent e;
        e.type = Type::Text;
        e.text = std::move(typed);
        return e;
    }
    static InputEvent Pad(PadAxis axis, float value) {
        InputEvent e;
        e.type = Type::PadAxisMoved;
        e.axis = axis;
        e.value = value;
        return e;
    }
    static InputEvent Pad(PadButton button, bool down) {
        InputEvent e;
        e.type = down ? Type::PadButtonDown : Type::PadButtonUp;
        e.button = static_cast<int>(button);
        return e;
    }
    // A pointer move, or a wheel movement of `at.y` notches.
    static InputEvent At(Type type, engine::Vector2 at) {
        InputEvent e;
        e.type = type;
        e.position = at;
        return e;
    }
};

}  // namespace input
