#include "platform/timing/RunClock.h"

#include <mutex>

#include "platform/engine/Debug.h"
#include "platform/engine/MainThread.h"
#include "platform/timing/SteadyClock.h"
#include "platform/timing/TimedQueue.h"

namespace timing {

namespace {

struct Installed {
    std::mutex mutex;
    std::shared_ptr<Clock> clock;
    std::unique_ptr<TimedQueue> handoffs;  // made on first use, on the clock of the time
};

Installed& State() {
    // The handoff worker posts to the main-thread queue and logs until it is joined when this
    // goes at exit; touching both first makes them outlive it.
    engine::MainThread::PendingCount();
    engine::Debug::RemoveSink(0);
    static Installed state;
    return state;
}

std::shared_ptr<Clock> CurrentLocked(Installed& state) {
    if (!state.clock) state.clock = std::make_shared<SteadyClock>();
    return state.clock;
}

}  // namespace

void RunClock::Install(std::shared_ptr<Clock> clock) {
    std::unique_ptr<TimedQueue> previous;
    {
        Installed& state = State();
        std::lock_guard lock(state.mutex);
        state.clock = std::move(clock);
        previous = std::move(state.handoffs);
    }
    // Joined here, outside the lock: a handoff still waiting for its work may need a while.
}

std::shared_ptr<Clock> RunClock::Current() {
    Installed& state = State();
    std::lock_guard lock(state.mutex);
    return CurrentLocked(state);
}

void RunClock::At(double due, std::function<void()> task) {
    Installed& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.handoffs) state.handoffs = std::make_unique<TimedQueue>(CurrentLocked(state), "Handoff");
    state.handoffs->Post(due, std::move(task));
}

}  // namespace timing
