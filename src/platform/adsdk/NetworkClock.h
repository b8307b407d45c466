#pragma once
#include <functional>

namespace adsdk {

// The time the simulated network measures its latencies and presentations on: real time in
// the game, a clock the test moves by hand in tests.
class NetworkClock {
public:
    virtual ~NetworkClock() = default;
    virtual double Now() const = 0;  // seconds
    // A manual clock does not move by itself, so waiting on it means waiting to be told that
    // it was advanced: such clocks call their advance listeners from Advance.
    virtual bool IsManual() const = 0;
    virtual int AddAdvanceListener(std::function<void()>) { return 0; }
    virtual void RemoveAdvanceListener(int) {}
};

}  // namespace adsdk
