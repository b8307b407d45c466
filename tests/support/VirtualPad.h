#pragma once
#include <SDL.h>

#include <string>

#include "platform/desktop/SdlInputDevice.h"

namespace test_support {

// A game pad that is not there: SDL's virtual joystick, laid out as a game controller, plugged in
// and out on demand. Its moves go through SDL's own event queue to the window's input device, as
// a real pad's would; Pump hands them on.
class VirtualPad {
public:
    VirtualPad() : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}
    ~VirtualPad() {
        Unplug();
        if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool started() const { return started_; }
    std::string error() const { return SDL_GetError(); }

    void PlugIn() {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Virtual Pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
    }
    void Unplug() {
        if (!joystick_) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    bool pluggedIn() const { return joystick_ != nullptr; }

    void Press(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED); }
    void Release(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(joystick_, button, SDL_RELEASED); }
    void Move(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }

    // What happened on the pad since the last call, handed to `device`.
    void Pump(desktop::SdlInputDevice& device) {
        SDL_JoystickUpdate();
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) device.Add(e, 1280, 720, 1.0f);
    }

private:
    bool started_;
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

}  // namespace test_support
