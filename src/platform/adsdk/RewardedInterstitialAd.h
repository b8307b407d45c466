#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/DeliveredFullScreenAd.h"

namespace adsdk {

// A full-screen ad between screens that also grants a reward.
class RewardedInterstitialAd final : public DeliveredFullScreenAd {
public:
    // Exactly one of the two is set.
    using Completion = std::function<void(std::shared_ptr<RewardedInterstitialAd> ad, std::optional<AdError> error)>;

    static void Load(const std::string& adUnitId, const AdRequest& request, Completion completion);

    // onReward runs on the main loop if the network reports the reward (it may not).
    void Show(std::function<void(const Reward&)> onReward) { Present(std::move(onReward)); }

private:
    explicit RewardedInterstitialAd(std::string adUnitId)
        : DeliveredFullScreenAd(AdFormat::RewardedInterstitial, std::move(adUnitId)) {}
};

}  // namespace adsdk
