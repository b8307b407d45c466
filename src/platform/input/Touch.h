#pragma once
#include "platform/engine/Vector2.h"

namespace input {

// Where a finger is in its life. Began and Ended/Canceled each last exactly one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, as the current frame sees it (screen pixels, origin bottom left).
struct Touch {
    int fingerId = -1;
    engine::Vector2 position;
    engine::Vector2 deltaPosition;  // movement since the last frame
    int tapCount = 0;               // quick taps at about the same place, counted from 1
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace input
