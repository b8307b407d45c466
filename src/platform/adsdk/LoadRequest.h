#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/adsdk/AdFormat.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/AdSize.h"
#include "platform/adsdk/RequestConfiguration.h"
#include "platform/adsdk/ScreenOrientation.h"

namespace adsdk {

// One load as the network sees it: which unit, which kind, the request and the global
// configuration in force when the load was made.
struct LoadRequest {
    std::uint64_t id = 0;  // unique for the run; the network answers with it
    AdFormat format = AdFormat::Banner;
    std::string adUnitId;
    AdRequest request;
    RequestConfiguration configuration;
    std::optional<AdSize> size;                    // banners
    std::optional<ScreenOrientation> orientation;  // app-open ads
};

// An ad the network has filled a load with.
struct LoadedAd {
    std::string adId;  // the network's handle for Show and Release
    std::string adUnitId;
    AdFormat format = AdFormat::Banner;
};

}  // namespace adsdk
