#pragma once
#include "platform/timing/Clock.h"

namespace timing {

// Real time since the clock was made.
class SteadyClock final : public Clock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    std::optional<std::chrono::steady_clock::time_point> RealTimeOf(double due) const override {
        // Rounded up: a worker must not wake before its task is due.
        return start_ + std::chrono::ceil<std::chrono::steady_clock::duration>(std::chrono::duration<double>(due));
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace timing
