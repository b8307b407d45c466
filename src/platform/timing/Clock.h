#pragma once
#include <chrono>
#include <memory>
#include <optional>

namespace timing {

// Told when a clock that is moved by hand has moved. A TimedQueue's worker sleeps on it.
class ClockListener {
public:
    virtual ~ClockListener() = default;
    // `now` is the clock's new time. With `handOn` the mover waits here until everything due
    // by then has run.
    virtual void ClockMoved(double now, bool handOn) = 0;
};

// The time the services keep (their latencies, presentations and schedules): real time, or the
// game's time, which the game loop (or a test) moves by hand. Now may be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;  // seconds
    // When `due` comes in real time, for a clock that moves by itself; nothing for one that is
    // moved by hand, which tells its listeners instead.
    virtual std::optional<std::chrono::steady_clock::time_point> RealTimeOf(double due) const = 0;
    // A clock moved by hand tells its listeners at each move; it keeps them weakly, so a listener
    // that goes is forgotten. A clock that moves by itself has nobody to tell.
    virtual void Listen(std::weak_ptr<ClockListener>) {}
    // Whether each move waits until everything then due has run (a lockstep run).
    virtual bool Lockstep() const { return false; }
};

}  // namespace timing
