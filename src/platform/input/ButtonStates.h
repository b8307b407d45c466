#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace input {

// Held state and this frame's edges for a fixed set of buttons (the keys, the mouse buttons).
// A button changes at most once per frame, so a press and its release are never lost in one
// frame: the release waits for the next (see InputSystem).
class ButtonStates {
public:
    explicit ButtonStates(int count) : bits_(static_cast<size_t>(count), 0) {}

    // Edges last one frame.
    void NewFrame();
    bool Valid(int index) const { return index >= 0 && index < static_cast<int>(bits_.size()); }
    bool ChangedThisFrame(int index) const { return Valid(index) && (bits_[index] & (kDown | kUp)); }
    // Whether pressing (or releasing) would change anything: a held button cannot be pressed again.
    bool WouldChange(int index, bool pressed) const { return Valid(index) && held(index) != pressed; }
    void Set(int index, bool pressed);

    bool held(int index) const { return Valid(index) && (bits_[index] & kHeld); }
    bool down(int index) const { return Valid(index) && (bits_[index] & kDown); }
    bool up(int index) const { return Valid(index) && (bits_[index] & kUp); }
    bool anyHeld() const { return Any(kHeld); }
    bool anyDown() const { return Any(kDown); }

private:
    enum : uint8_t { kHeld = 1, kDown = 2, kUp = 4 };
    bool Any(uint8_t bit) const;
    std::vector<uint8_t> bits_;
    bool edges_ = false;  // some button went down or up since the last NewFrame
};

}  // namespace input
