/*
 * Measures real seconds since this object was constructed, using a monotonic clock, so adjusting
 * the system time can't make it jump.
 */
#pragma once
#include <chrono>

#include "platform/engine/Clock.h"

namespace engine {

class SteadyClock final : public Clock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    bool IsVirtual() const override { return false; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace engine
