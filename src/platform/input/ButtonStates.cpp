/*
 * Keeps each button's held state and edges as bits of one byte.
 */
#include "platform/input/ButtonStates.h"

#include <algorithm>

namespace input {

void ButtonStates::NewFrame() {
    for (uint8_t& b : bits_) b &= kHeld;
}

void ButtonStates::Set(int index, bool pressed) {
    if (!WouldChange(index, pressed)) return;
    uint8_t& b = bits_[index];
    // A press on 0 gives held and down (3); next frame leaves 1, and a release then gives 4.
    b = pressed ? static_cast<uint8_t>((b | kHeld | kDown)) : static_cast<uint8_t>(((b & ~kHeld) | kUp));
}

bool ButtonStates::Any(uint8_t bit) const {
    return std::any_of(bits_.begin(), bits_.end(), [bit](uint8_t b) { return (b & bit) != 0; });
}

}  // namespace input
