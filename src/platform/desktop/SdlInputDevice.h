#pragma once
#include <SDL.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/SdlGamepads.h"
#include "platform/input/InputDevice.h"

namespace desktop {

// The window's keyboard, mouse, touch screen and game pads as the engine's input device: the
// front end hands it each SDL event; positions turn into screen pixels from the bottom left.
// Keys are read by their place on the keyboard (scancodes), named after the US layout, so WASD
// drives from the same four keys on an AZERTY or a Dvorak keyboard; typed text keeps the layout.
class SdlInputDevice final : public input::InputDevice {
public:
    // `drawableHeight` and `scale` (drawable pixels per window point) place mouse positions.
    void Add(const SDL_Event& event, int drawableWidth, int drawableHeight, float scale);

    std::vector<input::InputEvent> TakeEvents() override;
    input::MotionState motion() const override { return {}; }
    bool touchSupported() const override { return SDL_GetNumTouchDevices() > 0; }
    size_t gamepads() const { return pads_.connected(); }

    static input::KeyCode KeyOf(SDL_Scancode key);
    // What the keyboard's layout prints on the letter or digit key at `key`'s place ("Z" at the
    // place of W on AZERTY); nothing for other keys, whose names do not change with the layout.
    // The front end gives it to `input::KeyCaps`.
    static std::optional<std::string> PrintedOn(input::KeyCode key);

private:
    void AddKey(const SDL_KeyboardEvent& key);

    std::mutex mutex_;
    std::vector<input::InputEvent> events_;
    SdlGamepads pads_;
};

}  // namespace desktop
