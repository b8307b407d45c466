#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Vector2.h"

namespace engine {
class GameObject;
}

namespace autoplay {

// The screen as a player reads it: controls and labels found by the words on them, topmost
// first, and where a press would reach them. Words match an object's name, its label (its own
// text or its first text below it, markup left out) or one line of that label, exactly.
class ScreenSearch {
public:
    // What a search found, and why not when it did not.
    struct Found {
        engine::GameObject* object = nullptr;
        std::optional<engine::Vector2> pressAt;  // for a control: where a press reaches it now
        std::string why;                         // when nothing pressable was found
    };

    // The topmost drawn control (a button, toggle, slider, field or list, or a pad the player holds)
    // that the words name, and the point of it a press reaches now.
    static Found Control(std::string_view words);
    // The topmost drawn element of any kind (a label, a panel, a control) the words name, if it
    // can be seen (not faded out, not empty).
    static engine::GameObject* Shown(std::string_view words);

    static std::string LabelOf(const engine::GameObject& object);
    static bool Names(const engine::GameObject& object, std::string_view words);
    // Where a press on the control would reach it now (presses on a pad reach the pad itself
    // or a part of it); nothing when none would.
    static std::optional<engine::Vector2> PressPoint(engine::GameObject& control);
    // What the player could press now, topmost first: each control's label (or its name when it
    // shows none), at most `most` of them, e.g. "\"OK\", \"CLOSE\"".
    static std::string Pressable(size_t most = 16);
    // Why a press does not reach the control now: "not shown", "locked", "covered by ...".
    static std::string Blocking(engine::GameObject& control);
    // What the player sees at a point: the name of the object a press there would meet.
    static std::string WhatIsAt(engine::Vector2 at);
};

}  // namespace autoplay
