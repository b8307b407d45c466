#include "platform/adsdk/ManualNetworkClock.h"

namespace adsdk {

int ManualNetworkClock::AddAdvanceListener(std::function<void()> listener) {
    std::lock_guard lock(mutex_);
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
}

void ManualNetworkClock::RemoveAdvanceListener(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void ManualNetworkClock::Advance(double seconds) {
    now_.fetch_add(seconds);
    // Called under the lock so a listener cannot be removed (and its owner destroyed) while
    // it runs; listeners only wake their waiters and never call back into the clock.
    std::lock_guard lock(mutex_);
    for (const auto& entry : listeners_) entry.second();
}

}  // namespace adsdk
