/*
 * Plays recorded input back by the engine's frame count, walking forward through lists sorted by
 * frame. Events are handed out once, in their own frame, while motion and touch support are states
 * that hold until the next entry.
 */
#include "platform/replay/ReplayDevice.h"

#include "platform/engine/Time.h"

namespace replay {

std::vector<input::InputEvent> ReplayDevice::TakeEvents() {
    const long frame = static_cast<long>(engine::Time::frameCount());
    std::vector<input::InputEvent> events;
    const auto& inputs = recording_->inputs;
    // Events of frames that have passed belong to nobody any more; those of this frame are due.
    while (nextInput_ < inputs.size() && inputs[nextInput_].frame < frame) ++nextInput_;
    // The cursor moves past what it hands out, so a second call in the same frame returns nothing.
    for (; nextInput_ < inputs.size() && inputs[nextInput_].frame == frame; ++nextInput_)
        events.push_back(inputs[nextInput_].event);
    return events;
}

// With motions at frames 2 and 5, frame 4 still gives the state from 2; before the first entry the
// members' initial values apply.
void ReplayDevice::CatchUp(long frame) const {
    const auto& motions = recording_->motions;
    for (; nextMotion_ < motions.size() && motions[nextMotion_].frame <= frame; ++nextMotion_)
        motion_ = motions[nextMotion_].state;
    const auto& touches = recording_->touchSupport;
    for (; nextTouch_ < touches.size() && touches[nextTouch_].frame <= frame; ++nextTouch_)
        touchSupported_ = touches[nextTouch_].supported;
}

input::MotionState ReplayDevice::motion() const {
    CatchUp(static_cast<long>(engine::Time::frameCount()));
    return motion_;
}

bool ReplayDevice::touchSupported() const {
    CatchUp(static_cast<long>(engine::Time::frameCount()));
    return touchSupported_;
}

}  // namespace replay
