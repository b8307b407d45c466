#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"

namespace input {

namespace {

using Type = InputEvent::Type;

// Input is read many times a frame; the engine's list is searched once per engine.
InputSystem* cached = nullptr;

// The driving axes: the arrows, and beside them the player's keys.
VirtualAxis Horizontal(const KeyBindings& keys) {
    return VirtualAxis({.name = "Horizontal",
                        .positive = KeyCode::RightArrow,
                        .altPositive = keys.Key(DriveAction::SteerRight),
                        .negative = KeyCode::LeftArrow,
                        .altNegative = keys.Key(DriveAction::SteerLeft)});
}
VirtualAxis Vertical(const KeyBindings& keys) {
    return VirtualAxis({.name = "Vertical",
                        .positive = KeyCode::UpArrow,
                        .altPositive = keys.Key(DriveAction::Throttle),
                        .negative = KeyCode::DownArrow,
                        .altNegative = keys.Key(DriveAction::Brake)});
}

std::vector<VirtualAxis> DefaultAxes() {
    using S = VirtualAxis::Source;
    return {
        Horizontal(KeyBindings{}),
        Vertical(KeyBindings{}),
        VirtualAxis({.name = "Mouse X", .source = S::PointerX, .sensitivity = 0.1f, .dead = 0.0f}),
        VirtualAxis({.name = "Mouse Y", .source = S::PointerY, .sensitivity = 0.1f, .dead = 0.0f}),
        VirtualAxis({.name = "Mouse ScrollWheel", .source = S::Wheel, .sensitivity = 0.1f, .dead = 0.0f}),
    };
}

// What an event acts on: a key, a mouse button or a finger. Pointer moves and the wheel act on
// nothing that has phases, so they never wait.
int64_t ChannelOf(const InputEvent& e) {
    switch (e.type) {
        case Type::KeyDown:
        case Type::KeyUp: return (int64_t{1} << 32) | static_cast<uint32_t>(e.key);
        case Type::MouseButtonDown:
        case Type::MouseButtonUp: return (int64_t{2} << 32) | static_cast<uint32_t>(e.button);
        case Type::TouchBegan:
        case Type::TouchMoved:
        case Type::TouchEnded:
        case Type::TouchCanceled: return (int64_t{3} << 32) | static_cast<uint32_t>(e.fingerId);
        case Type::PadButtonDown:
        case Type::PadButtonUp: return (int64_t{4} << 32) | static_cast<uint32_t>(e.button);
        case Type::PointerMove:
        case Type::Scroll:
        case Type::Text:
        case Type::PadAxisMoved: return 0;
    }
    return 0;
}

}  // namespace

InputSystem& InputSystem::Get() {
    if (cached) return *cached;
    engine::Engine& e = engine::Engine::Current();
    // An existing system is reused, so an engine gets a second one neither here nor from Find.
    if (InputSystem* existing = e.GetSystem<InputSystem>()) return *(cached = existing);
    auto owned = std::make_unique<InputSystem>();
    cached = owned.get();
    e.AddSystem(std::move(owned));
    return *cached;
}

InputSystem* InputSystem::Find() {
    if (cached) return cached;
    engine::Engine* e = engine::Engine::TryCurrent();
    // Find never creates a system. A null result leaves the cache empty, so the next call searches
    // again.
    return e ? (cached = e->GetSystem<InputSystem>()) : nullptr;
}

InputSystem::InputSystem() : axes_(DefaultAxes()) {}

InputSystem::~InputSystem() {
    // The cache must not outlive the system it points to; the check leaves it alone if it names
    // another instance.
    if (cached == this) cached = nullptr;
}

SimulatedInput& InputSystem::simulated() {
    // Asking for the simulated input also destroys any device set with SetDevice.
    external_.reset();
    return simulated_;
}

void InputSystem::SetBindings(const KeyBindings& bindings) {
    if (bindings == bindings_) return;
    bindings_ = bindings;
    // The driving axes are the first two (DefaultAxes).
    axes_[0] = Horizontal(bindings_);
    axes_[1] = Vertical(bindings_);
}

void InputSystem::SetDevice(std::unique_ptr<InputDevice> device) { external_ = std::move(device); }

const VirtualAxis* InputSystem::axis(std::string_view name) const {
    auto it = std::find_if(axes_.begin(), axes_.end(), [name](const VirtualAxis& a) { return a.name() == name; });
    if (it != axes_.end()) return &*it;
    // insert reports true only for a new name, so a lookup repeated every frame logs once.
    if (reportedAxes_.insert(std::string(name)).second)
        engine::Debug::LogError("Input axis \"" + std::string(name) + "\" is not set up");
    return nullptr;
}

// The frame's lists are members that keep their storage, so a steady stream of events (a
// finger on a pad, the scripted player's hand) takes no memory frame after frame.
void InputSystem::BeginFrame() {
    StartFrame();
    std::vector<InputEvent>& events = frameEvents_;
    events.clear();
    events.swap(waiting_);
    std::vector<InputEvent>& fresh = freshEvents_;
    fresh.clear();
    device().TakeEvents(fresh);
    events.insert(events.end(), fresh.begin(), fresh.end());

    // Once one event of a key or finger waits, the later ones of the same key or finger wait
    // behind it, so their order survives.
    std::vector<int64_t>& held = heldChannels_;
    held.clear();
    for (const InputEvent& e : events) {
        int64_t channel = ChannelOf(e);
        bool behind = channel && std::find(held.begin(), held.end(), channel) != held.end();
        if (behind || MustWait(e)) {
            if (!behind) held.push_back(channel);
            waiting_.push_back(e);
            continue;
        }
        Apply(e);
    }
    if (waiting_.size() > kMaxWaiting) {
        engine::Debug::LogWarning("Input: too many events held back; dropping " +
                                  std::to_string(waiting_.size() - kMaxWaiting));
        waiting_.resize(kMaxWaiting);
    }
    Settle();
    if (drained_) drained_(fresh, motion_);

    std::vector<engine::Vector3>& pressed = pressedNow_;
    pressed.clear();
    pressed.swap(pressedAt_);
    for (const engine::Vector3& at : pressed) Input::OnPointerDown.Raise(at);
}

void InputSystem::StartFrame() {
    keys_.NewFrame();
    mouse_.NewFrame();
    padButtons_.NewFrame();
    touches_.NewFrame();
    pointerDelta_ = {};
    scroll_ = {};
    inputString_.clear();
}

bool InputSystem::MustWait(const InputEvent& e) const {
    switch (e.type) {
        case Type::KeyDown:
        case Type::KeyUp: {
            int k = static_cast<int>(e.key);
            return keys_.ChangedThisFrame(k) && keys_.WouldChange(k, e.type == Type::KeyDown);
        }
        case Type::MouseButtonDown:
        case Type::MouseButtonUp:
            return mouse_.ChangedThisFrame(e.button) && mouse_.WouldChange(e.button, e.type == Type::MouseButtonDown);
        case Type::TouchBegan:
        case Type::TouchMoved:
        case Type::TouchEnded:
        case Type::TouchCanceled: return touches_.MustWait(e);
        case Type::PadButtonDown:
        case Type::PadButtonUp: {
            const int b = e.button;
            return padButtons_.ChangedThisFrame(b) && padButtons_.WouldChange(b, e.type == Type::PadButtonDown);
        }
        case Type::PointerMove:
        case Type::Scroll:
        case Type::Text:
        case Type::PadAxisMoved: return false;
    }
    return false;
}

void InputSystem::Apply(const InputEvent& e) {
    switch (e.type) {
        case Type::KeyDown:
        case Type::KeyUp:
            if (IsValidKey(e.key)) keys_.Set(static_cast<int>(e.key), e.type == Type::KeyDown);
            return;
        case Type::MouseButtonDown:
            if (e.button == 0 && mouse_.WouldChange(0, true)) pressedAt_.push_back({e.position.x, e.position.y, 0.0f});
            mouse_.Set(e.button, true);
            return;
        case Type::MouseButtonUp: mouse_.Set(e.button, false); return;
        case Type::PointerMove:
            // The first report only tells where the pointer is; it is no movement.
            if (pointerKnown_) pointerDelta_ = pointerDelta_ + (e.position - pointer_);
            pointer_ = e.position;
            pointerKnown_ = true;
            return;
        case Type::Scroll: scroll_ = scroll_ + e.position; return;
        case Type::Text: inputString_ += e.text; return;
        case Type::PadAxisMoved: SetPadAxis(e.axis, e.value); return;
        case Type::PadButtonDown:
        case Type::PadButtonUp: {
            const int b = e.button;
            if (b >= 0 && b < kPadButtonCount) padButtons_.Set(b, e.type == Type::PadButtonDown);
            return;
        }
        case Type::TouchBegan:
        case Type::TouchMoved:
        case Type::TouchEnded:
        case Type::TouchCanceled:
            if (touches_.Apply(e, engine::Time::unscaledTime()))
                pressedAt_.push_back({e.position.x, e.position.y, 0.0f});
            return;
    }
}

void InputSystem::Settle() {
    // The axes come last because they read the keys, pointer delta and wheel that this frame's
    // events have left.
    touches_.EndFrame();
    motion_ = device().motion();
    gyro_.Update(motion_);
    const float dt = engine::Time::unscaledDeltaTime();
    for (VirtualAxis& a : axes_) {
        switch (a.settings().source) {
            case VirtualAxis::Source::Keys: a.Update(KeyAxisInput(a.settings()), dt); break;
            case VirtualAxis::Source::PointerX: a.Update(pointerDelta_.x, dt); break;
            case VirtualAxis::Source::PointerY: a.Update(pointerDelta_.y, dt); break;
            case VirtualAxis::Source::Wheel: a.Update(scroll_.y, dt); break;
        }
    }
}

void InputSystem::SetPadAxis(PadAxis axis, float value) {
    const int i = static_cast<int>(axis);
    // A value that is not a number, or an axis we do not know, changes nothing.
    if (i < 0 || i >= kPadAxisCount || !(value == value)) return;
    const float low = axis == PadAxis::Steering ? -1.0f : 0.0f;
    padAxes_[static_cast<size_t>(i)] = std::clamp(value, low, 1.0f);
}

float InputSystem::padAxis(PadAxis axis) const {
    const int i = static_cast<int>(axis);
    return i >= 0 && i < kPadAxisCount ? padAxes_[static_cast<size_t>(i)] : 0.0f;
}

float InputSystem::KeyAxisInput(const VirtualAxis::Settings& s) const {
    auto down = [this](KeyCode a, KeyCode b) {
        return keys_.held(static_cast<int>(a)) || keys_.held(static_cast<int>(b));
    };
    // Opposite keys cancel to 1 - 1 = 0, while both keys of one direction still give 1.
    return (down(s.positive, s.altPositive) ? 1.0f : 0.0f) - (down(s.negative, s.altNegative) ? 1.0f : 0.0f);
}

}  // namespace input
