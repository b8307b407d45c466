#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/timing/Clock.h"

namespace timing {

// Time that moves only when its owner moves it: the game loop (by the game's time, so a pause
// holds it too) or a test. Now is lock-free, so a worker can read it under its own lock.
//
// In lockstep (the default) a move returns only once every task due by the new time has run on
// the queues that keep this clock: their answers then reach the main loop at game times that
// follow from the run alone, however fast or loaded the machine is. Without it each move only
// wakes the workers that have something due, and they run beside the game (the interactive
// window, where a late worker must never hold a frame up).
class ManualClock final : public Clock {
public:
    explicit ManualClock(bool lockstep = true) : lockstep_(lockstep) {}

    double Now() const override { return now_.load(); }
    std::optional<std::chrono::steady_clock::time_point> RealTimeOf(double) const override { return std::nullopt; }
    void Listen(std::weak_ptr<ClockListener> listener) override;
    bool Lockstep() const override { return lockstep_; }

    void Advance(double seconds);
    // Moves to `time`; a time before Now leaves the clock where it is (and still hands on).
    void AdvanceTo(double time);

private:
    std::atomic<double> now_{0.0};
    const bool lockstep_;
    std::mutex listenersMutex_;
    std::vector<std::weak_ptr<ClockListener>> listeners_;
    // The listeners of the move under way, kept so that a move allocates nothing.
    std::mutex moveMutex_;
    std::vector<std::shared_ptr<ClockListener>> moving_;
};

}  // namespace timing
