#include "platform/timing/ManualClock.h"

#include <algorithm>

namespace timing {

void ManualClock::Listen(std::weak_ptr<ClockListener> listener) {
    std::lock_guard lock(listenersMutex_);
    std::erase_if(listeners_, [](const std::weak_ptr<ClockListener>& l) { return l.expired(); });
    listeners_.push_back(std::move(listener));
}

void ManualClock::Advance(double seconds) { AdvanceTo(now_.load() + seconds); }

void ManualClock::AdvanceTo(double time) {
    std::lock_guard move(moveMutex_);
    const double now = std::max(time, now_.load());
    now_.store(now);
    {
        // Listeners are told outside this lock: one that waits for its worker must not keep a
        // queue made meanwhile (a task's own) from listening.
        std::lock_guard lock(listenersMutex_);
        for (const auto& weak : listeners_)
            if (auto listener = weak.lock()) moving_.push_back(std::move(listener));
    }
    for (const auto& listener : moving_) listener->ClockMoved(now, lockstep_);
    moving_.clear();
}

}  // namespace timing
