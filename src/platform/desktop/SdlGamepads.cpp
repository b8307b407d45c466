/*
 * Turns SDL's controller events into the game's pad events and remembers, for each open pad, which
 * buttons are down and which axes are away from zero. Translate sends each event to the handler
 * for its kind: Open records a pad in pads_ under its joystick instance id, and Button and Axis
 * look the pad up by that id, note its state and append an event. Close reads those notes to
 * append the releases the pad can no longer send. Events from a pad that is not in pads_ add
 * nothing.
 */
#include "platform/desktop/SdlGamepads.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/Debug.h"

namespace desktop {

namespace {

using input::InputEvent;
using input::PadAxis;
using input::PadButton;

// Buttons the game has no name for, such as the stick presses and the guide button, give nullopt,
// and Button then drops them.
std::optional<PadButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DPadRight;
        default: return std::nullopt;
    }
}

}  // namespace

// The handles belong to this object, so it has to go before SDL's controller subsystem is shut
// down.
SdlGamepads::~SdlGamepads() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
}

// Dividing by 32767 takes -32768 just past -1, hence the max. What lies beyond the dead zone is
// stretched back to 0 to 1, so steering grows from zero at its edge without a jump: a reading of
// 0.575 gives (0.575 - 0.15) / 0.85 = 0.5.
float SdlGamepads::Steering(Sint16 raw) {
    const float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    if (std::fabs(v) < kDeadZone) return 0.0f;
    return std::copysign((std::fabs(v) - kDeadZone) / (1.0f - kDeadZone), v);
}

float SdlGamepads::Trigger(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, 0.0f, 1.0f); }

// True means only that the event was a pad's; it may have appended nothing. For an added device
// `which` is a device index, for the other events an instance id.
bool SdlGamepads::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: Close(e.cdevice.which, out); return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Button(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, out);
            return true;
        case SDL_CONTROLLERAXISMOTION: Axis(e.caxis.which, e.caxis.axis, e.caxis.value, out); return true;
        default: return false;
    }
}

void SdlGamepads::Open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        engine::Debug::LogWarning(std::string("Game pad: cannot open it: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (pads_.contains(id)) {  // told twice (present at start and announced): one pad
        // SDL counts the opens of one device, so this gives back only the second one and the
        // recorded handle stays open.
        SDL_GameControllerClose(controller);
        return;
    }
    pads_[id].controller = controller;
    const char* name = SDL_GameControllerName(controller);
    engine::Debug::Log(std::string("Game pad connected: ") + (name ? name : "unnamed"));
}

void SdlGamepads::Close(SDL_JoystickID id, std::vector<InputEvent>& out) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    // Whatever it held is let go: a car must not drive on with a pad that is gone.
    for (int b = 0; b < input::kPadButtonCount; ++b)
        if (it->second.held[static_cast<size_t>(b)]) out.push_back(InputEvent::Pad(static_cast<PadButton>(b), false));
    for (int a = 0; a < input::kPadAxisCount; ++a)
        if (it->second.moved[static_cast<size_t>(a)]) out.push_back(InputEvent::Pad(static_cast<PadAxis>(a), 0.0f));
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
    engine::Debug::Log("Game pad disconnected");
}

void SdlGamepads::Button(SDL_JoystickID id, Uint8 button, bool down, std::vector<InputEvent>& out) {
    auto pad = pads_.find(id);
    const std::optional<PadButton> b = ButtonOf(button);
    if (pad == pads_.end() || !b) return;
    pad->second.held[static_cast<size_t>(*b)] = down;
    out.push_back(InputEvent::Pad(*b, down));
}

void SdlGamepads::Axis(SDL_JoystickID id, Uint8 axis, Sint16 value, std::vector<InputEvent>& out) {
    auto pad = pads_.find(id);
    if (pad == pads_.end()) return;
    std::optional<PadAxis> which;
    float reading = 0.0f;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: which = PadAxis::Steering, reading = Steering(value); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: which = PadAxis::Throttle, reading = Trigger(value); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: which = PadAxis::Brake, reading = Trigger(value); break;
        default: return;
    }
    // Steering gives exactly 0 within the dead zone, so a stick at rest does not count as moved
    // and Close sends no reset for it.
    pad->second.moved[static_cast<size_t>(*which)] = reading != 0.0f;
    out.push_back(InputEvent::Pad(*which, reading));
}

}  // namespace desktop
