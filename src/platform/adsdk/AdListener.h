#pragma once
#include <cstdint>
#include <string>

#include "platform/adsdk/AdError.h"
#include "platform/adsdk/AdValue.h"
#include "platform/adsdk/LoadRequest.h"
#include "platform/adsdk/Reward.h"

namespace adsdk {

// What an ad network reports about the loads and ads of one ad object. A network may call
// these on any thread; the SDK hands every call to the main loop before game code sees it.
// For a banner, presented and dismissed mean the player opened and closed its overlay.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnLoaded(std::uint64_t requestId, const LoadedAd& ad) = 0;
    virtual void OnFailedToLoad(std::uint64_t requestId, const AdError& error) = 0;
    virtual void OnPresented(const std::string& adId) = 0;
    virtual void OnFailedToPresent(const std::string& adId, const AdError& error) = 0;
    virtual void OnUserEarnedReward(const std::string& adId, const Reward& reward) = 0;
    virtual void OnPaid(const std::string& adId, const AdValue& value) = 0;
    virtual void OnDismissed(const std::string& adId) = 0;
};

}  // namespace adsdk
