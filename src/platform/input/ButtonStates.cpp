#include "platform/input/ButtonStates.h"

#include <algorithm>

namespace input {

void ButtonStates::NewFrame() {
    if (!edges_) return;  // most frames press and release nothing
    for (uint8_t& b : bits_) b &= kHeld;
    edges_ = false;
}

void ButtonStates::Set(int index, bool pressed) {
    if (!WouldChange(index, pressed)) return;
    uint8_t& b = bits_[index];
    b = pressed ? static_cast<uint8_t>((b | kHeld | kDown)) : static_cast<uint8_t>(((b & ~kHeld) | kUp));
    edges_ = true;
}

bool ButtonStates::Any(uint8_t bit) const {
    return std::any_of(bits_.begin(), bits_.end(), [bit](uint8_t b) { return (b & bit) != 0; });
}

}  // namespace input
