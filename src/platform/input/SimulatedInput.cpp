/*
 * Turns calls into queued input events and remembers the state that later calls lean on. Events
 * for the coming drain wait in events_; the second half of a click waits in later_ and moves up
 * once that drain is done. The pointer's and fingers' last places are kept so that a button or a
 * lift given without a position can still carry one. Motion is not queued: motion() returns the
 * latest values, and draining leaves them alone. One mutex guards all of this, so calls and drains
 * may come from different threads.
 */
#include "platform/input/SimulatedInput.h"

namespace input {

using Type = InputEvent::Type;

void SimulatedInput::PressKey(KeyCode key) { Push(InputEvent::Key(Type::KeyDown, key)); }
void SimulatedInput::ReleaseKey(KeyCode key) { Push(InputEvent::Key(Type::KeyUp, key)); }

void SimulatedInput::PressMouseButton(int button) { PushAtPointer(Type::MouseButtonDown, button); }
void SimulatedInput::ReleaseMouseButton(int button) { PushAtPointer(Type::MouseButtonUp, button); }

void SimulatedInput::MovePointer(engine::Vector2 position) {
    std::lock_guard lock(mutex_);
    pointer_ = position;
    events_.push_back(InputEvent::At(Type::PointerMove, position));
}

// One lock covers both halves, so no drain can fall between them and delay the release by a frame.
// The first drain gives move and down, the second move and up; a key pressed between the two
// drains comes out after the release.
void SimulatedInput::Click(engine::Vector2 position, int button) {
    std::lock_guard lock(mutex_);
    pointer_ = position;
    events_.push_back(InputEvent::At(Type::PointerMove, position));
    events_.push_back(InputEvent::Button(Type::MouseButtonDown, button, position));
    later_.push_back(InputEvent::At(Type::PointerMove, position));
    later_.push_back(InputEvent::Button(Type::MouseButtonUp, button, position));
}

void SimulatedInput::TypeText(std::string text) { Push(InputEvent::Typed(std::move(text))); }

void SimulatedInput::MovePadAxis(PadAxis axis, float value) { Push(InputEvent::Pad(axis, value)); }
void SimulatedInput::PressPadButton(PadButton button) { Push(InputEvent::Pad(button, true)); }
void SimulatedInput::ReleasePadButton(PadButton button) { Push(InputEvent::Pad(button, false)); }

// The notches travel in the y of the event's position, with x at 0.
void SimulatedInput::Scroll(float notches) { Push(InputEvent::At(Type::Scroll, {0.0f, notches})); }

void SimulatedInput::BeginTouch(int fingerId, engine::Vector2 position) { Place(fingerId, Type::TouchBegan, position); }
void SimulatedInput::MoveTouch(int fingerId, engine::Vector2 position) { Place(fingerId, Type::TouchMoved, position); }
void SimulatedInput::EndTouch(int fingerId) { Lift(fingerId, Type::TouchEnded, nullptr); }
void SimulatedInput::EndTouch(int fingerId, engine::Vector2 position) { Lift(fingerId, Type::TouchEnded, &position); }
void SimulatedInput::CancelTouch(int fingerId) { Lift(fingerId, Type::TouchCanceled, nullptr); }

void SimulatedInput::SetAcceleration(engine::Vector3 acceleration) {
    std::lock_guard lock(mutex_);
    motion_.acceleration = acceleration;
}

void SimulatedInput::SetGyroscope(bool present, engine::Quaternion attitude) {
    std::lock_guard lock(mutex_);
    motion_.hasGyroscope = present;
    motion_.attitude = attitude;
}

std::vector<InputEvent> SimulatedInput::TakeEvents() {
    std::vector<InputEvent> out;
    TakeEvents(out);
    return out;
}

// The two lists keep their storage: this frame's go out by copy, the next frame's move up.
void SimulatedInput::TakeEvents(std::vector<InputEvent>& into) {
    std::lock_guard lock(mutex_);
    into.insert(into.end(), events_.begin(), events_.end());
    events_.clear();
    // The clear must come first: swapping a full events_ would put events already handed over into
    // later_, and they would come out again.
    events_.swap(later_);
}

MotionState SimulatedInput::motion() const {
    std::lock_guard lock(mutex_);
    return motion_;
}

void SimulatedInput::Push(InputEvent event) {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
}

void SimulatedInput::PushAtPointer(InputEvent::Type type, int button) {
    std::lock_guard lock(mutex_);
    events_.push_back(InputEvent::Button(type, button, pointer_));
}

void SimulatedInput::Place(int fingerId, InputEvent::Type type, engine::Vector2 position) {
    std::lock_guard lock(mutex_);
    fingers_[fingerId] = position;
    events_.push_back(InputEvent::Finger(type, fingerId, position));
}

// The place is the caller's, else the finger's last one, else a default Vector2. After a begin at
// (10, 20) and a move to (30, 20), a plain EndTouch reports (30, 20). The place is copied before
// the erase ends the iterator's life, and an unknown finger still queues its event.
void SimulatedInput::Lift(int fingerId, InputEvent::Type type, const engine::Vector2* at) {
    std::lock_guard lock(mutex_);
    auto it = fingers_.find(fingerId);
    engine::Vector2 where = at ? *at : (it != fingers_.end() ? it->second : engine::Vector2{});
    if (it != fingers_.end()) fingers_.erase(it);
    events_.push_back(InputEvent::Finger(type, fingerId, where));
}

}  // namespace input
