#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/adsdk/NetworkClock.h"

namespace adsdk {

// A worker thread of its own that runs tasks when they fall due on a NetworkClock, in order
// of due time, tasks due together in posting order. Stopping (or destroying) it joins the
// thread; tasks not yet run are dropped.
class TimedQueue {
public:
    explicit TimedQueue(std::shared_ptr<NetworkClock> clock);
    ~TimedQueue();
    TimedQueue(const TimedQueue&) = delete;
    TimedQueue& operator=(const TimedQueue&) = delete;

    // Any thread, the worker's own tasks included.
    void Post(double dueTime, std::function<void()> task);
    void Stop();
    // Returns once no task is running and none that is due now is waiting (for tests that
    // advance a manual clock and then look at what was reported).
    void WaitUntilIdle();

    std::thread::id WorkerId() const { return worker_.get_id(); }
    std::size_t PendingCount() const;

private:
    void Run();
    bool IdleLocked() const;

    std::shared_ptr<NetworkClock> clock_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<std::pair<double, std::uint64_t>, std::function<void()>> tasks_;
    std::uint64_t nextSequence_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    int clockListener_ = 0;
    std::thread worker_;  // last: starts once everything above is ready
};

}  // namespace adsdk
