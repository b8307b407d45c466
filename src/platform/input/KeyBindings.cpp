#include "platform/input/KeyBindings.h"

#include <cctype>
#include <string>

#include "platform/input/KeyCaps.h"

namespace input {

namespace {

constexpr std::string_view kActionNames[kDriveActionCount] = {
    "Throttle", "Brake", "SteerLeft", "SteerRight", "HandBrake", "Nitro", "StartStop", "ShiftUp", "ShiftDown"};

// In KeyCode's order, from None.
constexpr std::string_view kKeyNames[kKeyCount] = {
    "None",       "A",      "B",      "C",      "D",         "E",          "F",           "G",
    "H",          "I",      "J",      "K",      "L",         "M",          "N",           "O",
    "P",          "Q",      "R",      "S",      "T",         "U",          "V",           "W",
    "X",          "Y",      "Z",      "Alpha0", "Alpha1",    "Alpha2",     "Alpha3",      "Alpha4",
    "Alpha5",     "Alpha6", "Alpha7", "Alpha8", "Alpha9",    "UpArrow",    "DownArrow",   "LeftArrow",
    "RightArrow", "Space",  "Escape", "Return", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "Backspace",  "Tab",    "F11",
};

}  // namespace

std::array<KeyCode, kDriveActionCount> KeyBindings::Defaults() {
    return {KeyCode::W,         KeyCode::S, KeyCode::A, KeyCode::D, KeyCode::Space,
            KeyCode::LeftShift, KeyCode::I, KeyCode::E, KeyCode::Q};
}

KeyCode KeyBindings::Default(DriveAction action) { return Defaults()[static_cast<size_t>(action)]; }

bool KeyBindings::Bindable(KeyCode key) {
    switch (key) {
        case KeyCode::None:
        case KeyCode::Escape:
        case KeyCode::Return:
        case KeyCode::Backspace:
        case KeyCode::Tab:
        case KeyCode::F11:
        case KeyCode::UpArrow:
        case KeyCode::DownArrow:
        case KeyCode::LeftArrow:
        case KeyCode::RightArrow: return false;
        default: return IsValidKey(key);
    }
}

bool KeyBindings::Bind(DriveAction action, KeyCode key) {
    if (!Bindable(key)) return false;
    KeyCode& own = keys_[static_cast<size_t>(action)];
    for (KeyCode& other : keys_)
        if (other == key && &other != &own) other = own;
    own = key;
    return true;
}

std::string_view KeyBindings::ActionName(DriveAction action) { return kActionNames[static_cast<size_t>(action)]; }

std::string_view KeyBindings::KeyName(KeyCode key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < kKeyCount ? kKeyNames[i] : kKeyNames[0];
}

std::optional<KeyCode> KeyBindings::KeyNamed(std::string_view name) {
    for (int i = 1; i < kKeyCount; ++i)
        if (kKeyNames[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::string KeyBindings::KeyLabel(KeyCode key) {
    if (std::optional<std::string> printed = KeyCaps::Printed(key)) return *printed;
    switch (key) {
        case KeyCode::UpArrow: return "UP";
        case KeyCode::DownArrow: return "DOWN";
        case KeyCode::LeftArrow: return "LEFT";
        case KeyCode::RightArrow: return "RIGHT";
        case KeyCode::Space: return "SPACE";
        case KeyCode::LeftShift: return "L SHIFT";
        case KeyCode::RightShift: return "R SHIFT";
        case KeyCode::LeftControl: return "L CTRL";
        case KeyCode::RightControl: return "R CTRL";
        default: break;
    }
    const std::string_view name = KeyName(key);
    if (name.starts_with("Alpha")) return std::string(name.substr(5));
    std::string label(name);
    for (char& c : label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return label;
}

}  // namespace input
