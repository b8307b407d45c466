#pragma once
#include "platform/engine/Clock.h"

namespace engine {

// Time that moves only when told: each frame of Engine::RunFrames/RunFor advances it by the
// frame step.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double frameStep = 1.0 / 60.0) : frameStep_(frameStep) {}
    double Now() const override { return now_; }
    bool IsVirtual() const override { return true; }
    void Advance(double seconds) { now_ += seconds; }
    double frameStep() const { return frameStep_; }
    void SetFrameStep(double step) { frameStep_ = step; }

private:
    double now_ = 0.0;
    double frameStep_;
};

}  // namespace engine
