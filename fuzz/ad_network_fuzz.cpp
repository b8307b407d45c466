// The simulated ad network's configuration (content/ad_network.json): bad fields keep their
// defaults, so whatever it reads stays within the rules the network relies on.
#include <cmath>

#include "FuzzSupport.h"
#include "platform/adsdk/AdNetworkConfig.h"

namespace {

void CheckBehaviour(const adsdk::AdUnitBehaviour& b) {
    fuzz::Check(b.fillRate >= 0 && b.fillRate <= 1);
    for (double seconds : {b.latencySeconds, b.presentSeconds, b.expirySeconds}) fuzz::Check(seconds >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const auto config = adsdk::AdNetworkConfig::FromJson(fuzz::Text(data, size), "ad_network.json");
    CheckBehaviour(config.defaults);
    for (const auto& [id, behaviour] : config.units) CheckBehaviour(behaviour);
    return 0;
}
