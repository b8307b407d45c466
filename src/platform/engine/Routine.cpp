#include "platform/engine/Routine.h"

#include <new>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {

// Freed routine frames by size, for the main thread, where routines run. A routine function
// has one frame size, and a game has few of them, so a short list of sizes is searched; each
// keeps at most kKept frames, beyond which they go back to the heap.
class FramePool {
public:
    static constexpr std::size_t kKept = 64;

    void* Take(std::size_t size) {
        if (std::vector<void*>* frames = Find(size); frames && !frames->empty()) {
            void* frame = frames->back();
            frames->pop_back();
            return frame;
        }
        return ::operator new(size);
    }

    void Give(void* frame, std::size_t size) noexcept {
        std::vector<void*>* frames = Find(size);
        try {
            if (!frames) frames = &bySize_.emplace_back(size, std::vector<void*>{}).second;
            if (frames->size() < kKept) {
                frames->push_back(frame);
                return;
            }
        } catch (const std::bad_alloc&) {
        }
        ::operator delete(frame, size);
    }

private:
    std::vector<void*>* Find(std::size_t size) {
        for (auto& [kept, frames] : bySize_)
            if (kept == size) return &frames;
        return nullptr;
    }
    std::vector<std::pair<std::size_t, std::vector<void*>>> bySize_;
};

// Never destroyed: a routine held by a static object may be freed after every other static has
// gone. Frames made or freed off the main thread bypass it.
FramePool* Frames() {
    static FramePool* const pool = new FramePool;
    return MainThread::IsCurrent() ? pool : nullptr;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    FramePool* pool = Frames();
    return pool ? pool->Take(size) : ::operator new(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (FramePool* pool = Frames())
        pool->Give(frame, size);
    else
        ::operator delete(frame, size);
}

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
