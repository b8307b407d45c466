#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adsdk/AdUnitBehaviour.h"

namespace adsdk {

// The simulated network's configuration: a behaviour per ad unit and one for every unit it
// does not know. Read from assets/content/ad_network.json:
//   {"auto_close": true,
//    "default": {"fill_rate": 0.9, "latency_seconds": 0.8, "failure_message": "No fill.",
//                "failure_code": 3, "present_seconds": 5, "expiry_seconds": 3600,
//                "reward": {"type": "coins", "amount": 10}, "revenue_micros": 1000},
//    "units": {"<ad unit id>": {... any of the fields above; the rest come from "default"}}}
struct AdNetworkConfig {
    AdUnitBehaviour defaults;
    std::map<std::string, AdUnitBehaviour, std::less<>> units;
    // Headless runs have nobody to close an ad: it closes itself once it is complete. A front
    // end turns this off and closes the ad when the player does.
    bool autoClose = true;
    // What was wrong with the source, in the order found (each also logged); empty when sound.
    std::vector<std::string> problems;

    const AdUnitBehaviour& For(std::string_view adUnitId) const;

    // Problems are logged naming the source; a malformed text gives the built-in defaults,
    // a bad field keeps its default.
    static AdNetworkConfig FromJson(std::string_view text, std::string_view sourceName);
    // A missing file is logged and gives the built-in defaults.
    static AdNetworkConfig FromFile(const std::filesystem::path& file);
};

}  // namespace adsdk
