/*
 * Creates a rewarded interstitial and passes it to the shared load path, using plain new because
 * make_shared cannot reach the private constructor.
 */
#include "platform/adsdk/RewardedInterstitialAd.h"

namespace adsdk {

void RewardedInterstitialAd::Load(const std::string& adUnitId, const AdRequest& request, Completion completion) {
    LoadRequest load;
    load.request = request;
    LoadAndComplete(std::shared_ptr<RewardedInterstitialAd>(new RewardedInterstitialAd(adUnitId)), std::move(load),
                    std::move(completion));
}

}  // namespace adsdk
