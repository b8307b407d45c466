#pragma once
#include "platform/adsdk/LoadableFullScreenAd.h"

namespace adsdk {

// A full-screen video that grants the player a reward when watched to the end.
class RewardedAd final : public LoadableFullScreenAd {
public:
    explicit RewardedAd(std::string adUnitId) : LoadableFullScreenAd(AdFormat::Rewarded, std::move(adUnitId)) {}

    AdEvent<Reward> UserEarnedReward;  // between Opening and Closed

protected:
    void OnUserEarnedReward(const Reward& reward) override { UserEarnedReward.Raise(reward); }
};

}  // namespace adsdk
