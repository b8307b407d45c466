#pragma once
#include <map>
#include <mutex>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/input/InputDevice.h"

namespace input {

// A device driven by calls: tests, the autoplay's scripted player and tools press keys, move the
// pointer and put fingers down with it. What it is told reaches the game in the next frame's
// input phase. Any thread may feed it.
class SimulatedInput final : public InputDevice {
public:
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void MovePointer(engine::Vector2 position);
    // A click at `position`: the pointer there and the button down in the next drain, and there
    // again and up in the one after, so a pointer moved meanwhile by another device (the window's
    // mouse, read before this one) does not carry the release away.
    void Click(engine::Vector2 position, int button = 0);
    void Scroll(float notches);
    // A game pad's analogue control moved to `value`.
    void MovePadAxis(PadAxis axis, float value);
    void PressPadButton(PadButton button);
    void ReleasePadButton(PadButton button);
    // Characters typed (UTF-8; "\b" erases one, "\n" confirms).
    void TypeText(std::string text);

    void BeginTouch(int fingerId, engine::Vector2 position);
    void MoveTouch(int fingerId, engine::Vector2 position);
    // Lifts the finger where it last was.
    void EndTouch(int fingerId);
    void EndTouch(int fingerId, engine::Vector2 position);
    void CancelTouch(int fingerId);

    void SetAcceleration(engine::Vector3 acceleration);
    void SetGyroscope(bool present, engine::Quaternion attitude = engine::Quaternion::identity());

    std::vector<InputEvent> TakeEvents() override;
    void TakeEvents(std::vector<InputEvent>& into) override;
    MotionState motion() const override;

private:
    void Push(InputEvent event);
    void PushAtPointer(InputEvent::Type type, int button);
    void Place(int fingerId, InputEvent::Type type, engine::Vector2 position);
    void Lift(int fingerId, InputEvent::Type type, const engine::Vector2* at);

    mutable std::mutex mutex_;
    std::vector<InputEvent> events_;
    std::vector<InputEvent> later_;  // for the drain after the next
    engine::Vector2 pointer_;
    std::map<int, engine::Vector2> fingers_;  // where each finger that is down last was
    MotionState motion_;
};

}  // namespace input
