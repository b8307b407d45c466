/*
 * Turns touch events into one phase per finger per frame. A frame runs NewFrame, then MustWait and
 * Apply for its events, then EndFrame. Apply does not ask MustWait itself, so the caller has to
 * hold those events back. The beganNow and endedNow flags carry the frame's changes through to
 * EndFrame, and a short, still touch leaves a record in lastTap_ for the next touch down to count
 * from.
 */
#include "platform/input/TouchTracker.h"

#include <algorithm>

namespace input {

namespace {
using Type = InputEvent::Type;

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
}  // namespace

void TouchTracker::NewFrame() {
    std::erase_if(fingers_, [](const Finger& f) { return IsOver(f.touch.phase); });
    for (Finger& f : fingers_) {
        f.framePosition = f.touch.position;
        f.beganNow = f.endedNow = false;
    }
}

bool TouchTracker::MustWait(const InputEvent& event) const {
    const Finger* f = Find(event.fingerId);
    if (!f) return false;
    // Began shows where the finger went down; its movement and lifting belong to later frames.
    if (f->beganNow) return true;
    // The same finger going down again right after it lifted starts a new touch next frame.
    return f->endedNow && event.type == Type::TouchBegan;
}

bool TouchTracker::Apply(const InputEvent& event, float now) {
    Finger* f = Find(event.fingerId);
    // A finger still listed cannot begin again, even if it has just ended, so such an event is
    // lost unless MustWait held it back.
    if (event.type == Type::TouchBegan) return !f && Begin(event, now);
    if (!f || IsOver(f->touch.phase)) return false;
    if (event.type == Type::TouchMoved) {
        f->touch.position = event.position;
        // The flag stays set: a finger that goes 50 pixels out and comes back is no tap.
        if ((event.position - f->downPosition).magnitude() > kTapRadius) f->travelled = true;
    } else if (event.type == Type::TouchEnded || event.type == Type::TouchCanceled) {
        Lift(*f, event, now);
    }
    return false;
}

void TouchTracker::EndFrame() {
    for (Finger& f : fingers_) {
        Touch& t = f.touch;
        if (f.beganNow) {
            t.phase = TouchPhase::Began;
            t.deltaPosition = {};
            continue;
        }
        t.deltaPosition = t.position - f.framePosition;
        // Moves within a frame are judged by their sum: 5 pixels right and 5 back is Stationary. A
        // finger that ended keeps the phase Lift gave it.
        if (!f.endedNow) t.phase = t.deltaPosition == engine::Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
}

TouchTracker::Finger* TouchTracker::Find(int fingerId) {
    auto it =
        std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.touch.fingerId == fingerId; });
    return it == fingers_.end() ? nullptr : &*it;
}

const TouchTracker::Finger* TouchTracker::Find(int fingerId) const {
    return const_cast<TouchTracker*>(this)->Find(fingerId);
}

bool TouchTracker::Begin(const InputEvent& event, float now) {
    bool anotherDown =
        std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !IsOver(f.touch.phase); });
    if (!multiTouch_ && anotherDown) return false;
    Finger f;
    f.touch = Touch{event.fingerId, event.position, {}, TapCountAt(event.position, now), TouchPhase::Began};
    f.framePosition = f.downPosition = event.position;
    f.downAt = now;
    f.beganNow = true;
    fingers_.push_back(f);
    return true;
}

void TouchTracker::Lift(Finger& f, const InputEvent& event, float now) {
    f.touch.position = event.position;
    f.endedNow = true;
    if (event.type == Type::TouchCanceled) {
        f.touch.phase = TouchPhase::Canceled;
        return;
    }
    f.touch.phase = TouchPhase::Ended;
    if ((event.position - f.downPosition).magnitude() > kTapRadius) f.travelled = true;
    // Time and place are those of the lift; a cancelled touch has returned earlier and leaves the
    // last tap as it was.
    if (!f.travelled && now - f.downAt <= kTapSeconds) lastTap_ = Tap{event.position, now, f.touch.tapCount};
}

int TouchTracker::TapCountAt(engine::Vector2 position, float now) const {
    // The gap runs from the last lift to this touch down: after a tap lifted at 1.2, a touch at
    // 1.6 counts 2 and one at 1.8 starts again at 1.
    bool follows = lastTap_.count > 0 && now - lastTap_.time <= kTapSeconds &&
                   (position - lastTap_.position).magnitude() <= kTapRadius;
    return follows ? lastTap_.count + 1 : 1;
}

}  // namespace input
