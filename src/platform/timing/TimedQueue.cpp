#include "platform/timing/TimedQueue.h"

#include <condition_variable>
#include <exception>
#include <limits>
#include <map>
#include <mutex>
#include <utility>

#include "platform/engine/Debug.h"

namespace timing {

// Shared by the worker, the owner and the clock, which keeps it weakly: a clock may tell a queue
// that is going about a move, and nothing it touches has gone by then.
class TimedQueue::Core final : public ClockListener {
public:
    Core(std::shared_ptr<Clock> clock, std::string name)
        : clock_(std::move(clock)),
          name_(std::move(name)),
          movesByItself_(clock_->RealTimeOf(0.0).has_value()),
          lockstep_(clock_->Lockstep()) {}

    void ClockMoved(double now, bool handOn) override {
        // Most moves find nothing due; they cost an atomic read, no lock and no wake-up.
        if (nextDue_.load() > now) return;
        std::unique_lock lock(mutex_);
        if (stopping_) return;
        if (handOn) handing_ = true;
        wake_.notify_one();
        if (handOn) idle_.wait(lock, [&] { return stopping_ || (!running_ && !handing_); });
    }

    void Post(double due, std::function<void()> task) {
        bool wake;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            const double before = nextDue_.load();
            tasks_.emplace(std::make_pair(due, nextSequence_++), std::move(task));
            nextDue_.store(tasks_.begin()->first.first);
            // A worker asleep until a later task needs its new deadline; on a clock moved by hand
            // a task due already is run at the next move, or at once when nobody moves in lockstep.
            wake = movesByItself_ ? due < before : !clock_->Lockstep() && due <= clock_->Now();
        }
        if (wake) wake_.notify_one();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex_);
        if (DueLocked(clock_->Now())) {
            handing_ = true;
            wake_.notify_one();
        }
        idle_.wait(lock,
                   [&] { return stopping_ || (!running_ && !handing_ && (lockstep_ || !DueLocked(clock_->Now()))); });
    }

    void Stop() {
        std::map<Key, std::function<void()>> dropped;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            dropped.swap(tasks_);
            nextDue_.store(kNever);
        }
        wake_.notify_all();
        idle_.notify_all();
    }

    std::size_t PendingCount() const {
        std::lock_guard lock(mutex_);
        return tasks_.size();
    }
    std::uint64_t IdleWakes() const { return idleWakes_.load(); }

    void Run() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (RunnableLocked()) {
                RunFirst(lock);
                continue;
            }
            handing_ = false;
            idle_.notify_all();
            if (tasks_.empty())
                wake_.wait(lock);
            else if (auto real = clock_->RealTimeOf(tasks_.begin()->first.first))
                wake_.wait_until(lock, *real);
            else
                wake_.wait(lock);
            if (!stopping_ && !RunnableLocked()) ++idleWakes_;
        }
        idle_.notify_all();
    }

private:
    using Key = std::pair<double, std::uint64_t>;
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    bool DueLocked(double now) const { return !tasks_.empty() && tasks_.begin()->first.first <= now; }
    // In lockstep a due task runs only while the clock hands tasks on (a move, WaitUntilIdle):
    // one posted in the middle of a frame waits for the next move, whenever the worker looks.
    bool RunnableLocked() const { return DueLocked(clock_->Now()) && (handing_ || !lockstep_); }

    void RunFirst(std::unique_lock<std::mutex>& lock) {
        std::function<void()> task = std::move(tasks_.begin()->second);
        tasks_.erase(tasks_.begin());
        nextDue_.store(tasks_.empty() ? kNever : tasks_.begin()->first.first);
        running_ = true;
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            engine::Debug::LogError(name_ + " task failed: " + e.what());
        }
        task = nullptr;  // let go of what the task held before taking the lock again
        lock.lock();
        running_ = false;
    }

    const std::shared_ptr<Clock> clock_;
    const std::string name_;
    const bool movesByItself_;
    const bool lockstep_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<Key, std::function<void()>> tasks_;
    std::atomic<double> nextDue_{kNever};
    std::uint64_t nextSequence_ = 0;
    bool running_ = false;
    bool handing_ = false;  // the clock is handing due tasks on and waits until they have run
    bool stopping_ = false;
    std::atomic<std::uint64_t> idleWakes_{0};
};

TimedQueue::TimedQueue(std::shared_ptr<Clock> clock, std::string name)
    : core_(std::make_shared<Core>(clock, std::move(name))) {
    clock->Listen(core_);
    worker_ = std::thread([core = core_] { core->Run(); });
}

TimedQueue::~TimedQueue() { Stop(); }

void TimedQueue::Post(double dueTime, std::function<void()> task) { core_->Post(dueTime, std::move(task)); }

void TimedQueue::Stop() {
    core_->Stop();
    if (worker_.joinable()) worker_.join();
}

void TimedQueue::WaitUntilIdle() { core_->WaitUntilIdle(); }

std::size_t TimedQueue::PendingCount() const { return core_->PendingCount(); }

std::uint64_t TimedQueue::IdleWakes() const { return core_->IdleWakes(); }

}  // namespace timing
