#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/adsdk/NetworkClock.h"

namespace adsdk {

// Time that moves only when a test advances it. Now() is lock-free so a worker can read it
// while holding its own lock; Advance wakes every waiter.
class ManualNetworkClock final : public NetworkClock {
public:
    double Now() const override { return now_.load(); }
    bool IsManual() const override { return true; }
    int AddAdvanceListener(std::function<void()> listener) override;
    void RemoveAdvanceListener(int id) override;

    void Advance(double seconds);

private:
    std::atomic<double> now_{0.0};
    std::mutex mutex_;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int lastId_ = 0;
};

}  // namespace adsdk
