#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/input/InputDevice.h"
#include "platform/replay/Recording.h"

namespace replay {

// The input device of a replay: each frame it gives the events the recorded run's device gave
// in that frame (Time::frameCount), with that frame's motion state and touch support.
class ReplayDevice final : public input::InputDevice {
public:
    explicit ReplayDevice(std::shared_ptr<const Recording> recording) : recording_(std::move(recording)) {}

    std::vector<input::InputEvent> TakeEvents() override;
    input::MotionState motion() const override;
    bool touchSupported() const override;

private:
    void CatchUp(long frame) const;

    std::shared_ptr<const Recording> recording_;
    std::size_t nextInput_ = 0;
    mutable std::size_t nextMotion_ = 0, nextTouch_ = 0;
    mutable input::MotionState motion_;
    mutable bool touchSupported_ = true;
};

}  // namespace replay
