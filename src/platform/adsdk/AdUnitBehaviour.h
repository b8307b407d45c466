#pragma once
#include <cstdint>
#include <string>

#include "platform/adsdk/AdError.h"
#include "platform/adsdk/Reward.h"

namespace adsdk {

// How the simulated network treats the loads and shows of one ad unit.
struct AdUnitBehaviour {
    double fillRate = 1.0;        // share of loads that get an ad, 0 to 1
    double latencySeconds = 0.5;  // from a load to its answer
    std::string failureMessage = "No fill.";
    int failureCode = AdError::kNoFill;
    double presentSeconds = 5.0;        // how long a shown ad plays before it is complete
    double expirySeconds = 3600.0;      // an ad not shown by then can no longer be shown
    Reward reward{"coins", 10};         // what a completed rewarded ad reports
    std::int64_t revenueMicros = 1000;  // the paid event of each impression
};

}  // namespace adsdk
