#pragma once
#include <functional>
#include <memory>

namespace timing {

// The end of work that runs on another thread, handed on. Made on the main loop when the work
// starts; the work's thread runs the work through Run, and `onDone` follows. In a lockstep run
// onDone runs on the main loop (engine::MainThread), after the lines the work logged on its
// thread, at the due time on the run clock, `dueAfter` seconds after the start; the clock's
// move waits for the work when it is late. So the game sees the result at a game time that
// follows from the run alone, and its log reads the same. Otherwise onDone runs on the work's
// thread as soon as the work is done, and the work logs as it goes.
class Handoff {
public:
    Handoff(double dueAfter, std::function<void()> onDone);
    // The owner gives up on the work (it is going; on the main loop, after the work's thread has
    // ended): onDone is not called any more, and a lockstep run stops waiting for it. So onDone
    // may use its owner freely.
    ~Handoff();
    Handoff(const Handoff&) = delete;
    Handoff& operator=(const Handoff&) = delete;

    // The work's thread.
    void Run(const std::function<void()>& work);

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace timing
