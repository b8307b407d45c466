#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "platform/input/KeyCode.h"

namespace input {

// What the player does at the wheel that a key of their choice may do.
enum class DriveAction { Throttle, Brake, SteerLeft, SteerRight, HandBrake, Nitro, StartStop, ShiftUp, ShiftDown };
inline constexpr int kDriveActionCount = static_cast<int>(DriveAction::ShiftDown) + 1;

// Which key does each driving action: WASD, Space, Left Shift, I, E and Q unless the player chose
// others. Keys are places on the keyboard (the front end reads them by position), so the defaults
// sit where they are meant to on any layout. No key does two actions: binding a key that another
// action has gives that action the key this one had. The arrows steer, give throttle and brake
// whatever the table says.
class KeyBindings {
public:
    KeyCode Key(DriveAction action) const { return keys_[static_cast<size_t>(action)]; }
    // False, and nothing changes, for a key that cannot be bound (see Bindable).
    bool Bind(DriveAction action, KeyCode key);
    void Reset() { *this = KeyBindings{}; }
    bool operator==(const KeyBindings&) const = default;

    // Letters, digits, Space, the Shift and Control keys; not the arrows, which always drive, nor
    // the keys the interface itself needs (Escape, Enter, Tab, Backspace, F11).
    static bool Bindable(KeyCode key);
    static KeyCode Default(DriveAction action);
    // "Throttle", "SteerLeft", ...: the action's name where it is saved.
    static std::string_view ActionName(DriveAction action);
    // "W", "Alpha1", "UpArrow", "LeftShift": a key's name as saved (KeyCode's own spelling).
    static std::string_view KeyName(KeyCode key);
    static std::optional<KeyCode> KeyNamed(std::string_view name);
    // "W", "1", "UP", "L SHIFT": a key as the player sees it written (what the keyboard's layout
    // prints at its place, where a front end has said: `KeyCaps`).
    static std::string KeyLabel(KeyCode key);

private:
    std::array<KeyCode, kDriveActionCount> keys_ = Defaults();
    static std::array<KeyCode, kDriveActionCount> Defaults();
};

}  // namespace input
