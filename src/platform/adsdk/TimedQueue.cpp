/*
 * Runs posted tasks on one worker thread once their due time is reached on the clock. tasks_ is
 * sorted by due time and then posting number, so Run only looks at its first entry. wake_ tells
 * the worker that a task, a clock advance or a stop has come; idle_ tells WaitUntilIdle that
 * nothing due is left. mutex_ guards the shared state and is released while a task runs, so tasks
 * may post more.
 */
#include "platform/adsdk/TimedQueue.h"

#include <chrono>
#include <exception>
#include <string>

#include "platform/engine/Debug.h"

namespace adsdk {

TimedQueue::TimedQueue(std::shared_ptr<NetworkClock> clock) : clock_(std::move(clock)) {
    if (clock_->IsManual()) {
        clockListener_ = clock_->AddAdvanceListener([this] {
            { std::lock_guard lock(mutex_); }  // a waiter between its check and its wait sees the wake-up
            wake_.notify_all();
        });
    }
    worker_ = std::thread([this] { Run(); });
}

TimedQueue::~TimedQueue() { Stop(); }

void TimedQueue::Post(double dueTime, std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        tasks_.emplace(std::make_pair(dueTime, nextSequence_++), std::move(task));
    }
    wake_.notify_all();
}

void TimedQueue::Stop() {
    // The listener captures this and the clock is shared, so it has to be removed before the queue
    // goes.
    if (clockListener_) {
        clock_->RemoveAdvanceListener(clockListener_);
        clockListener_ = 0;
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    idle_.notify_all();
    if (worker_.joinable()) worker_.join();
    // Swapped out so that whatever the tasks captured is destroyed without mutex_ held.
    std::map<std::pair<double, std::uint64_t>, std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(tasks_);
    }
}

void TimedQueue::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || IdleLocked(); });
}

std::size_t TimedQueue::PendingCount() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

bool TimedQueue::IdleLocked() const {
    // A task due later does not count as work.
    return !running_ && (tasks_.empty() || tasks_.begin()->first.first > clock_->Now());
}

void TimedQueue::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!tasks_.empty() && tasks_.begin()->first.first <= clock_->Now()) {
            std::function<void()> task = std::move(tasks_.begin()->second);
            tasks_.erase(tasks_.begin());
            running_ = true;
            lock.unlock();
            // An exception leaving the thread function would end the whole program.
            try {
                task();
            } catch (const std::exception& e) {
                engine::Debug::LogError(std::string("Ad network task failed: ") + e.what());
            }
            task = nullptr;  // let go of what the task held before taking the lock again
            lock.lock();
            running_ = false;
            continue;
        }
        idle_.notify_all();
        if (tasks_.empty() || clock_->IsManual()) {
            // A manual clock does not follow real time, so no timeout would fit; its advance
            // listener does the waking.
            wake_.wait(lock);
        } else {
            const double wait = tasks_.begin()->first.first - clock_->Now();
            wake_.wait_for(lock, std::chrono::duration<double>(wait));
        }
    }
    idle_.notify_all();
}

}  // namespace adsdk
