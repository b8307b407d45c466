#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/input/KeyCode.h"

namespace input {

// What is printed on the player's keys. Keys are places named after the US layout; on another
// layout the place of W carries a Z, and a player who is told "W" looks for the wrong key. A
// front end that knows the keyboard's layout tells it here; without one (headless, scripts,
// tests) nothing is known and labels keep the US names.
class KeyCaps {
public:
    // What the key at `key`'s place shows, or nothing to keep its own label.
    using Source = std::function<std::optional<std::string>(KeyCode key)>;

    static void SetSource(Source source);
    static std::optional<std::string> Printed(KeyCode key);
};

}  // namespace input
