#pragma once
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/input/InputEvent.h"

namespace input {

// The device's motion sensors as they read now.
struct MotionState {
    // In units of gravity; lying flat, face up, the device reads (0, 0, -1).
    engine::Vector3 acceleration{0.0f, 0.0f, -1.0f};
    bool hasGyroscope = false;
    engine::Quaternion attitude;
};

// Where input comes from: the simulated device of tests and the autoplay, or a front end's
// window and sensors. The input system drains it once per frame, in the input phase.
class InputDevice {
public:
    virtual ~InputDevice() = default;
    // Everything that happened since the last call, oldest first.
    virtual std::vector<InputEvent> TakeEvents() = 0;
    // The same, appended to `into`: the input system drains into a list it keeps, and a device
    // that keeps its own storage too hands events over without taking memory every frame.
    virtual void TakeEvents(std::vector<InputEvent>& into) {
        const std::vector<InputEvent> taken = TakeEvents();
        into.insert(into.end(), taken.begin(), taken.end());
    }
    virtual MotionState motion() const = 0;
    virtual bool touchSupported() const { return true; }
};

}  // namespace input
