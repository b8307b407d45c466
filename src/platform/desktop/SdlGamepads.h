#pragma once
#include <SDL.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/input/InputEvent.h"

namespace desktop {

// Game pads through SDL's game-controller API, which knows the layout of most pads: each pad
// plugged in (at start or later) is opened and its sticks, triggers and buttons become the
// game's pad events: the left stick's sideways travel steers (past a small dead zone, as no stick
// rests exactly at its centre), the right trigger is throttle, the left the brake, and every
// button keeps its place's name (input::PadButton). A pad pulled out lets go of what it held.
// Needs SDL_INIT_GAMECONTROLLER.
class SdlGamepads {
public:
    static constexpr float kDeadZone = 0.15f;

    SdlGamepads() = default;
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Appends what a controller event means to the game; false for an event that is no pad's.
    bool Translate(const SDL_Event& event, std::vector<input::InputEvent>& out);
    size_t connected() const { return pads_.size(); }

    // The game's reading of a raw axis value (-32768 to 32767), for the axes the game reads.
    static float Steering(Sint16 raw);
    static float Trigger(Sint16 raw);

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        std::array<bool, input::kPadButtonCount> held{};
        std::array<bool, input::kPadAxisCount> moved{};
    };
    void Open(int deviceIndex);
    void Close(SDL_JoystickID id, std::vector<input::InputEvent>& out);
    void Button(SDL_JoystickID id, Uint8 button, bool down, std::vector<input::InputEvent>& out);
    void Axis(SDL_JoystickID id, Uint8 axis, Sint16 value, std::vector<input::InputEvent>& out);

    std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace desktop
