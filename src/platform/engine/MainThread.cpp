/*
 * Holds a mutex-guarded work queue and the id of the main thread in function-local statics, which
 * are created on first use.
 */
#include "platform/engine/MainThread.h"

#include <atomic>

namespace engine {

namespace {
std::mutex& QueueMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
std::atomic<std::thread::id>& MainId() {
    // Starts as whichever thread gets here first, through MarkCurrent or IsCurrent; MarkCurrent
    // overwrites it.
    static std::atomic<std::thread::id> id{std::this_thread::get_id()};
    return id;
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(QueueMutex());
    Queue().push_back(std::move(work));
}

void MainThread::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(QueueMutex());
        // Swapping empties the queue under the lock, and the work runs after it is released, so a
        // work item can call Post without deadlocking.
        batch.swap(Queue());
    }
    for (auto& work : batch) work();
}

size_t MainThread::PendingCount() {
    std::lock_guard lock(QueueMutex());
    return Queue().size();
}

void MainThread::Clear() {
    std::lock_guard lock(QueueMutex());
    Queue().clear();
}

void MainThread::MarkCurrent() { MainId().store(std::this_thread::get_id()); }

bool MainThread::IsCurrent() { return MainId().load() == std::this_thread::get_id(); }

}  // namespace engine
