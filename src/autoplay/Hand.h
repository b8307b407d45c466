#pragma once
#include <memory>
#include <string>

#include "platform/engine/Vector2.h"
#include "platform/input/KeyCode.h"
#include "platform/vehicle/DriveInput.h"

namespace input {
class SimulatedInput;
enum class PadAxis;
}  // namespace input

namespace autoplay {

// The scripted player's hands: the mouse, the keys, typing and a game pad, all through one input
// device, so that everything it does reaches the game the way a player's input does (drained by
// the input system in the input phase, and recorded there with the rest). What it sends takes
// effect from the next frame on; a click's release a frame after its press.
class Hand {
public:
    explicit Hand(std::shared_ptr<input::SimulatedInput> device);

    // Pointer there, primary button down, and up again a frame later: a click.
    void Click(engine::Vector2 at);
    // Pointer there and the primary button held down until Release.
    void PressAt(engine::Vector2 at);
    void MoveTo(engine::Vector2 at);
    void Release();
    // Wheel notches with the pointer at `at` (positive: away from the player).
    void Scroll(engine::Vector2 at, float notches);

    // Down now and up the next frame.
    void Tap(input::KeyCode key);
    void HoldKey(input::KeyCode key, bool down);
    void Type(const std::string& text);

    // The car's controls as the pad and keys give them: analogue steering, throttle and brake on
    // the pad, the hand brake on Space and nitro on Left Shift. Only what changed is sent.
    void Drive(const vehicle::DriveInput& wanted);
    // Lets go of everything it holds for driving.
    void LetGoOfTheCar();

private:
    void SendAxis(input::PadAxis axis, float value);

    std::shared_ptr<input::SimulatedInput> device_;
    vehicle::DriveInput sent_;
    bool handBrakeDown_ = false;
    bool nitroDown_ = false;
};

}  // namespace autoplay
