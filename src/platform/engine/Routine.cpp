#include "platform/engine/Routine.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle parent) {
    uint64_t child = Engine::Current().Routines().Start(std::move(*this), parent.promise().owner);
    if (child == 0) return false;  // finished at once: carry on without a frame's delay
    parent.promise().wait = RoutineWait{.kind = RoutineWait::Kind::Child, .frame = Time::frameCount(), .child = child};
    return true;
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) {
    wait.frame = Time::frameCount();
    if (wait.kind == RoutineWait::Kind::Seconds) wait.target += Time::timeAsDouble();
    if (wait.kind == RoutineWait::Kind::SecondsRealtime) wait.target += Time::realtimeSinceStartupAsDouble();
    h.promise().wait = std::move(wait);
}
}  // namespace detail

detail::WaitAwaiter WaitForSeconds(float seconds) {
    return {RoutineWait{.kind = RoutineWait::Kind::Seconds, .target = seconds}};
}
detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {RoutineWait{.kind = RoutineWait::Kind::SecondsRealtime, .target = seconds}};
}
detail::WaitAwaiter NextFrame() { return {RoutineWait{.kind = RoutineWait::Kind::NextFrame}}; }
detail::WaitAwaiter EndOfFrame() { return {RoutineWait{.kind = RoutineWait::Kind::EndOfFrame}}; }
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {RoutineWait{.kind = RoutineWait::Kind::Until, .until = std::move(predicate)}};
}
detail::WaitAwaiter Await(std::shared_ptr<AsyncOperation> operation) {
    return {RoutineWait{.kind = RoutineWait::Kind::Async, .operation = std::move(operation)}};
}

}  // namespace engine
