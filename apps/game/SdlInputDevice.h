#pragma once
#include <SDL.h>

#include <mutex>
#include <vector>

#include "platform/input/InputDevice.h"

// The window's keyboard, mouse and touch screen as the engine's input device: the front end
// hands it each SDL event; positions turn into screen pixels from the bottom left.
class SdlInputDevice final : public input::InputDevice {
public:
    // `drawableHeight` and `scale` (drawable pixels per window point) place mouse positions.
    void Add(const SDL_Event& event, int drawableWidth, int drawableHeight, float scale);

    std::vector<input::InputEvent> TakeEvents() override;
    input::MotionState motion() const override { return {}; }
    bool touchSupported() const override { return SDL_GetNumTouchDevices() > 0; }

    static input::KeyCode KeyOf(SDL_Keycode key);

private:
    std::mutex mutex_;
    std::vector<input::InputEvent> events_;
};
