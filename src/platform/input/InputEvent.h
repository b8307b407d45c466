#pragma once
#include <string>

#include "platform/engine/Vector2.h"
#include "platform/input/KeyCode.h"

namespace input {

// One thing that happened on a device, in the order it happened. Positions are screen pixels,
// origin bottom left.
struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        MouseButtonDown,  // `button` at `position`
        MouseButtonUp,
        PointerMove,      // the pointer is now at `position`
        Scroll,           // `position` holds the wheel movement in notches (y: away from the user)
        TouchBegan,       // finger `fingerId` at `position`
        TouchMoved,
        TouchEnded,
        TouchCanceled,
        Text,             // characters typed, UTF-8 in `text`; "\b" erases one, "\n" confirms
    };
    Type type = Type::PointerMove;
    KeyCode key = KeyCode::None;
    int button = 0;
    int fingerId = 0;
    engine::Vector2 position;
    std::string text;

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
    // A pointer move, or a wheel movement of `at.y` notches.
    static InputEvent At(Type type, engine::Vector2 at) {
        InputEvent e;
        e.type = type;
        e.position = at;
        return e;
    }
};

}  // namespace input
