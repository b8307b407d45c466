#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Vector2.h"
#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/vehicle/DriveInput.h"

namespace engine {
class GameObject;
}
namespace input {
class SimulatedInput;
enum class PadAxis;
}  // namespace input

namespace autoplay {

// The scripted player's hands: the mouse, the keys, typing and a game pad, all through one input
// device, so that everything it does reaches the game the way a player's input does (drained by
// the input system in the input phase, and recorded there with the rest). What it sends takes
// effect from the next frame on; a click's release a frame after its press.
//
// There is one pair of hands for everything that plays a scene: a click waits until the one
// before it has landed, and whoever holds the hands (what deals with a screen that came up by
// itself) is the only one who may click until it lets go.
class Hand {
public:
    explicit Hand(std::shared_ptr<input::SimulatedInput> device);

    // Pointer there, primary button down, and up again a frame later: a click.
    void Click(engine::Vector2 at);
    // A click on the control where a press reaches it now, unless the hands are busy or held by
    // someone else, or no press would reach it (hidden, covered, locked). Whether it clicked.
    bool Press(engine::GameObject& control, const void* by = nullptr);
    // A click's press and release have not both reached the game yet.
    bool Busy() const;
    // Only `by` may press until it lets go; false when someone else holds them.
    bool Take(const void* by);
    void LetGo(const void* by);
    bool HeldByOther(const void* by) const { return holder_ && holder_ != by; }
    // Nothing is pressed any more (what a test does to a player who stopped): every press fails.
    void Tie() { tied_ = true; }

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

    // The car's controls as the game pad gives them: analogue steering, throttle and brake, the
    // hand brake on A and nitro on X (whatever keys the player has chosen for them). Only what
    // changed is sent.
    void Drive(const vehicle::DriveInput& wanted);
    // Lets go of everything it holds for driving.
    void LetGoOfTheCar();

private:
    void SendAxis(input::PadAxis axis, float value);
    void HoldPadButton(input::PadButton button, bool down);

    std::shared_ptr<input::SimulatedInput> device_;
    vehicle::DriveInput sent_;
    bool handBrakeDown_ = false;
    bool nitroDown_ = false;
    std::uint64_t busyUntil_ = 0;  // the frame from which a new click may go
    const void* holder_ = nullptr;
    bool tied_ = false;
};

}  // namespace autoplay
