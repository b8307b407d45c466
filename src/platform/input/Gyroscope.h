#pragma once
#include "platform/engine/Quaternion.h"

namespace input {

struct MotionState;

// The device's gyroscope. Off until the game switches it on, as on a phone where it costs battery.
class Gyroscope {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // The device's orientation in space; identity while off or on a device without one.
    engine::Quaternion attitude() const { return enabled_ ? attitude_ : engine::Quaternion::identity(); }

    void Update(const MotionState& motion);

private:
    bool enabled_ = false;
    engine::Quaternion attitude_;
};

}  // namespace input
