#include "platform/input/MergedInput.h"

#include <algorithm>
#include <iterator>

namespace input {

MergedInput::MergedInput(std::vector<std::shared_ptr<InputDevice>> devices) : devices_(std::move(devices)) {
    std::erase(devices_, nullptr);
}

std::vector<InputEvent> MergedInput::TakeEvents() {
    std::vector<InputEvent> all;
    for (const auto& device : devices_) {
        std::vector<InputEvent> some = device->TakeEvents();
        all.insert(all.end(), std::make_move_iterator(some.begin()), std::make_move_iterator(some.end()));
    }
    return all;
}

MotionState MergedInput::motion() const { return devices_.empty() ? MotionState{} : devices_.front()->motion(); }

bool MergedInput::touchSupported() const {
    return std::any_of(devices_.begin(), devices_.end(), [](const auto& d) { return d->touchSupported(); });
}

}  // namespace input
