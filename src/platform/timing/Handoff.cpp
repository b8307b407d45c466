/*
 * Runs work on the calling thread and reports its end. In a lockstep run the constructor books
 * HandOn at the due time; it waits for Run to finish and posts OnMain, which replays the log lines
 * and calls onDone. Otherwise Run calls onDone straight after the work. The queued tasks share
 * State, so it can outlive the Handoff.
 */
#include "platform/timing/Handoff.h"

#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/engine/MainThread.h"
#include "platform/engine/ThreadLogBuffer.h"
#include "platform/timing/RunClock.h"

namespace timing {

struct Handoff::State {
    std::mutex mutex;
    std::condition_variable changed;
    bool lockstep = false;
    bool done = false;
    bool abandoned = false;
    std::vector<engine::ThreadLogBuffer::Line> lines;
    std::function<void()> onDone;

    // On the run clock's worker at the due time: waits for the work, then hands it to the main loop.
    static void HandOn(const std::shared_ptr<State>& state) {
        {
            std::unique_lock lock(state->mutex);
            // Early work waits for its due time, and late work holds the clock's worker here until
            // it is done.
            state->changed.wait(lock, [&] { return state->done || state->abandoned; });
            if (state->abandoned) return;
        }
        engine::MainThread::Post([state] { state->OnMain(); });
    }

    // The owner goes on the main loop too, so once it is gone nothing reaches it.
    void OnMain() {
        std::vector<engine::ThreadLogBuffer::Line> kept;
        {
            std::lock_guard lock(mutex);
            if (abandoned) return;
            kept = std::move(lines);
        }
        // Outside the lock, since onDone may destroy the Handoff, whose destructor takes the same
        // mutex.
        engine::ThreadLogBuffer::Replay(kept);
        if (onDone) onDone();
    }
};

Handoff::Handoff(double dueAfter, std::function<void()> onDone) : state_(std::make_shared<State>()) {
    state_->onDone = std::move(onDone);
    const std::shared_ptr<Clock> clock = RunClock::Current();
    state_->lockstep = clock->Lockstep();
    if (state_->lockstep) RunClock::At(clock->Now() + dueAfter, [state = state_] { State::HandOn(state); });
}

Handoff::~Handoff() {
    {
        std::lock_guard lock(state_->mutex);
        // Wakes a waiting HandOn and makes an OnMain already posted return without calling onDone.
        state_->abandoned = true;
    }
    state_->changed.notify_all();
}

void Handoff::Run(const std::function<void()>& work) {
    if (!state_->lockstep) {
        work();
        if (state_->onDone) state_->onDone();
        return;
    }
    std::vector<engine::ThreadLogBuffer::Line> lines;
    {
        engine::ThreadLogBuffer buffer;
        // If this throws, done stays false and HandOn waits until the Handoff goes, so work should
        // catch its own errors.
        work();
        lines = buffer.Take();
    }
    {
        std::lock_guard lock(state_->mutex);
        state_->lines = std::move(lines);
        state_->done = true;
    }
    state_->changed.notify_all();
}

}  // namespace timing
