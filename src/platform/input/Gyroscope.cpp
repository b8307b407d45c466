/*
 * Stores the orientation even while switched off, so enabling shows the latest one at once.
 */
#include "platform/input/Gyroscope.h"

#include "platform/input/InputDevice.h"

namespace input {

void Gyroscope::Update(const MotionState& motion) {
    attitude_ = motion.hasGyroscope ? motion.attitude : engine::Quaternion::identity();
}

}  // namespace input
