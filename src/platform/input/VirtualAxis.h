#pragma once
#include <string>

#include "platform/input/KeyCode.h"

namespace input {

// A named axis the game reads with Input::GetAxis. Keyboard axes ease towards the keys' raw
// -1/0/1 value (sensitivity) and back to 0 when released (gravity), snapping through 0 when the
// direction flips; pointer and wheel axes report the frame's movement scaled by sensitivity.
class VirtualAxis {
public:
    enum class Source { Keys, PointerX, PointerY, Wheel };
    struct Settings {
        std::string name;
        Source source = Source::Keys;
        KeyCode positive = KeyCode::None;
        KeyCode altPositive = KeyCode::None;
        KeyCode negative = KeyCode::None;
        KeyCode altNegative = KeyCode::None;
        float gravity = 3.0f;      // units per second back to 0
        float sensitivity = 3.0f;  // units per second towards the keys (pointer axes: scale)
        float dead = 0.001f;       // smaller values read as 0
        bool snap = true;
    };

    explicit VirtualAxis(Settings settings) : settings_(std::move(settings)) {}

    const Settings& settings() const { return settings_; }
    const std::string& name() const { return settings_.name; }

    // `input`: the keys' -1/0/1, or the pointer or wheel movement of the frame.
    void Update(float input, float deltaTime);
    float value() const;
    float raw() const { return raw_; }

private:
    Settings settings_;
    float value_ = 0.0f;
    float raw_ = 0.0f;
};

}  // namespace input
