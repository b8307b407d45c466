#pragma once
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/input/ButtonStates.h"
#include "platform/input/Gyroscope.h"
#include "platform/input/InputDevice.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/SimulatedInput.h"
#include "platform/input/TouchTracker.h"
#include "platform/input/VirtualAxis.h"

namespace input {

// The input service of the running engine, made on first use. In the input phase of each frame
// (before Update) it drains the device and turns what happened into this frame's state: keys and
// buttons held, pressed and released (edges last exactly one frame), fingers and their phases,
// the pointer, the axes and the motion sensors. Every press of the primary button and every
// finger going down is then announced through Input::OnPointerDown.
class InputSystem final : public engine::EngineSystem {
public:
    static constexpr int kMouseButtons = 3;
    // The most events that may wait for later frames; a device that floods one key with
    // presses loses the excess rather than the memory.
    static constexpr size_t kMaxWaiting = 1024;

    static InputSystem& Get();
    // Without creating one.
    static InputSystem* Find();

    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void BeginFrame() override;
    int Order() const override { return -100; }

    // The built-in simulated device, made the one that is read.
    SimulatedInput& simulated();
    // A front end's device; nullptr goes back to the simulated one.
    void SetDevice(std::unique_ptr<InputDevice> device);
    InputDevice& device() { return external_ ? *external_ : simulated_; }
    // Hears each frame what was taken from the device, as taken, and the motion state the frame
    // uses: a session recording takes the game's input here, wherever it came from.
    using Drained = std::function<void(const std::vector<InputEvent>& events, const MotionState& motion)>;
    void SetDrained(Drained drained) { drained_ = std::move(drained); }

    const ButtonStates& keys() const { return keys_; }
    const ButtonStates& mouseButtons() const { return mouse_; }
    TouchTracker& touches() { return touches_; }
    const TouchTracker& touches() const { return touches_; }
    engine::Vector3 mousePosition() const { return {pointer_.x, pointer_.y, 0.0f}; }
    engine::Vector2 mouseScrollDelta() const { return scroll_; }
    const std::string& inputString() const { return inputString_; }
    // The pad's analogue control as last reported (0 until then).
    float padAxis(PadAxis axis) const;
    const ButtonStates& padButtons() const { return padButtons_; }
    // The player's keys for driving; the "Horizontal" and "Vertical" axes follow them (beside the
    // arrows, which always drive).
    const KeyBindings& bindings() const { return bindings_; }
    void SetBindings(const KeyBindings& bindings);
    const MotionState& motion() const { return motion_; }
    Gyroscope& gyro() { return gyro_; }
    // The axis of that name; nothing (reported once) for a name that is not set up.
    const VirtualAxis* axis(std::string_view name) const;

private:
    void StartFrame();
    bool MustWait(const InputEvent& event) const;
    void Apply(const InputEvent& event);
    void Settle();
    void SetPadAxis(PadAxis axis, float value);
    float KeyAxisInput(const VirtualAxis::Settings& s) const;

    SimulatedInput simulated_;
    std::unique_ptr<InputDevice> external_;
    Drained drained_;
    std::vector<InputEvent> waiting_;      // events held back for the next frame, oldest first
    std::vector<InputEvent> frameEvents_;  // BeginFrame's lists, kept for their storage
    std::vector<InputEvent> freshEvents_;
    std::vector<int64_t> heldChannels_;
    std::vector<engine::Vector3> pressedNow_;
    ButtonStates keys_{kKeyCount};
    ButtonStates mouse_{kMouseButtons};
    ButtonStates padButtons_{kPadButtonCount};
    KeyBindings bindings_;
    TouchTracker touches_;
    std::vector<VirtualAxis> axes_;
    mutable std::set<std::string, std::less<>> reportedAxes_;
    engine::Vector2 pointer_;
    bool pointerKnown_ = false;
    engine::Vector2 pointerDelta_;
    engine::Vector2 scroll_;
    std::string inputString_;
    std::array<float, kPadAxisCount> padAxes_{};
    MotionState motion_;
    Gyroscope gyro_;
    std::vector<engine::Vector3> pressedAt_;  // this frame's pointer and finger downs
};

}  // namespace input
