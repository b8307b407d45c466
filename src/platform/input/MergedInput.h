#pragma once
#include <memory>
#include <vector>

#include "platform/input/InputDevice.h"

namespace input {

// Several devices read as one: the window's own next to a scripted player's, so that both reach
// the game through the same drain. Events come device by device, each device's in its own
// order; the motion sensors are the first device's.
class MergedInput final : public InputDevice {
public:
    explicit MergedInput(std::vector<std::shared_ptr<InputDevice>> devices);

    std::vector<InputEvent> TakeEvents() override;
    void TakeEvents(std::vector<InputEvent>& into) override;
    MotionState motion() const override;
    bool touchSupported() const override;

private:
    std::vector<std::shared_ptr<InputDevice>> devices_;
};

}  // namespace input
