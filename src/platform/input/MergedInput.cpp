/*
 * Forwards each request to a list of devices fixed at construction, gathering their events into
 * one vector.
 */
#include "platform/input/MergedInput.h"

#include <algorithm>

namespace input {

MergedInput::MergedInput(std::vector<std::shared_ptr<InputDevice>> devices) : devices_(std::move(devices)) {
    // Null entries go here so that the later calls can use each pointer unchecked; motion() then
    // reads the first device left.
    std::erase(devices_, nullptr);
}

std::vector<InputEvent> MergedInput::TakeEvents() {
    std::vector<InputEvent> all;
    TakeEvents(all);
    return all;
}

void MergedInput::TakeEvents(std::vector<InputEvent>& into) {
    for (const auto& device : devices_) device->TakeEvents(into);
}

MotionState MergedInput::motion() const { return devices_.empty() ? MotionState{} : devices_.front()->motion(); }

bool MergedInput::touchSupported() const {
    return std::any_of(devices_.begin(), devices_.end(), [](const auto& d) { return d->touchSupported(); });
}

}  // namespace input
