#pragma once
#include "platform/adsdk/RequestConfiguration.h"

namespace adsdk {

// The SDK's global settings. The configuration set here travels with every later load; there
// is no separate initialisation call. Safe from any thread.
class MobileAds {
public:
    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    static RequestConfiguration GetRequestConfiguration();
};

}  // namespace adsdk
