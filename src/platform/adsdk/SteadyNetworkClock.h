/*
 * Gives the seconds since the object was made, read from steady_clock, so that setting the
 * system's time does not move it.
 */
#pragma once
#include <chrono>

#include "platform/adsdk/NetworkClock.h"

namespace adsdk {

class SteadyNetworkClock final : public NetworkClock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    bool IsManual() const override { return false; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace adsdk
