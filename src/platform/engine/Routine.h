#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class AsyncOperation;
class Component;

// What a suspended routine is waiting for.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until, Async, Child };
    Kind kind = Kind::None;
    double target = 0.0;  // Seconds / SecondsRealtime: the clock value to reach
    uint64_t frame = 0;   // frame in which the routine suspended
    std::function<bool()> until{};
    std::shared_ptr<AsyncOperation> operation{};
    uint64_t child = 0;  // Child: the routine being awaited
};

// A routine: a C++20 coroutine that the engine resumes over frames.
//   engine::Routine Fill() { co_await engine::WaitForSeconds(0.2f); ... }
//   handle = StartRoutine(Fill());
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Component* owner = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Frames come from a pool of freed ones of the same size (per thread), so routines
        // started again and again, as repeating game logic does, allocate only at first.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // `co_await Child()` runs the child on the same component and resumes when it has finished.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// The handle StartRoutine returns, for StopRoutine.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled game time.
detail::WaitAwaiter WaitForSeconds(float seconds);
// Real time, unaffected by the time scale.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
// The routine phase of the next frame.
detail::WaitAwaiter NextFrame();
// The end of the current frame, after rendering.
detail::WaitAwaiter EndOfFrame();
// Checked once per frame from the next frame on.
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
// Until the operation (scene load, web request, ...) reports done.
detail::WaitAwaiter Await(std::shared_ptr<AsyncOperation> operation);

}  // namespace engine
