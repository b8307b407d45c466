#pragma once
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/input/InputEvent.h"
#include "platform/input/Touch.h"

namespace input {

// The fingers on the screen and their phases. A finger changes phase at most once per frame:
// Began, then Moved or Stationary for as long as it stays, then Ended or Canceled for one frame,
// then it is gone. Events that would skip a phase wait for the next frame (MustWait).
class TouchTracker {
public:
    // Two taps count as a double tap when the second lands this soon and this close to the first.
    static constexpr float kTapSeconds = 0.5f;
    static constexpr float kTapRadius = 40.0f;

    // Drops the fingers that ended last frame; the rest start the frame where they are.
    void NewFrame();
    bool MustWait(const InputEvent& event) const;
    // Returns whether a finger went down.
    bool Apply(const InputEvent& event, float now);
    // Settles Moved or Stationary and the movement since the last frame.
    void EndFrame();

    int count() const { return static_cast<int>(fingers_.size()); }
    const Touch& at(int index) const { return fingers_[static_cast<size_t>(index)].touch; }

    bool multiTouchEnabled() const { return multiTouch_; }
    // With multi-touch off, a finger that goes down while another is down is ignored.
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

private:
    struct Finger {
        Touch touch;
        engine::Vector2 framePosition;  // where it was when the frame began
        engine::Vector2 downPosition;
        float downAt = 0.0f;
        bool travelled = false;  // moved too far to be a tap
        bool beganNow = false;
        bool endedNow = false;
    };
    struct Tap {
        engine::Vector2 position;
        float time = 0.0f;
        int count = 0;
    };

    Finger* Find(int fingerId);
    const Finger* Find(int fingerId) const;
    bool Begin(const InputEvent& event, float now);
    void Lift(Finger& finger, const InputEvent& event, float now);
    int TapCountAt(engine::Vector2 position, float now) const;

    std::vector<Finger> fingers_;  // in the order they went down
    Tap lastTap_;
    bool multiTouch_ = true;
};

}  // namespace input
