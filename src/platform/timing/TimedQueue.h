#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/timing/Clock.h"

namespace timing {

// A worker thread of its own that runs tasks when they fall due on a Clock, in order of due
// time, tasks due together in posting order. The worker wakes only when a task falls due, or
// when a new task comes due before the one it was waiting for: on a clock that moves by itself
// it sleeps until the next due time; on a clock moved by hand the clock wakes it when a move
// makes a task due (and in lockstep waits for it). Stopping (or destroying) it joins the
// thread; tasks not yet run are dropped.
class TimedQueue {
public:
    // `name` says whose tasks failed in the log ("Ad network", "Store").
    TimedQueue(std::shared_ptr<Clock> clock, std::string name);
    ~TimedQueue();
    TimedQueue(const TimedQueue&) = delete;
    TimedQueue& operator=(const TimedQueue&) = delete;

    // Any thread, the worker's own tasks included.
    void Post(double dueTime, std::function<void()> task);
    void Stop();
    // Has everything due by now run, then returns once no task is running and none that is due
    // is waiting.
    void WaitUntilIdle();

    std::thread::id WorkerId() const { return worker_.get_id(); }
    std::size_t PendingCount() const;
    // How often the worker woke and found nothing due: none, once it only wakes when due.
    std::uint64_t IdleWakes() const;

private:
    class Core;  // what the worker, the clock and the owner share
    std::shared_ptr<Core> core_;
    std::thread worker_;  // last: starts once the core is ready
};

}  // namespace timing
