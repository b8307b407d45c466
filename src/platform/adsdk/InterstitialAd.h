#pragma once
#include "platform/adsdk/LoadableFullScreenAd.h"

namespace adsdk {

// A full-screen ad between screens of the game.
class InterstitialAd final : public LoadableFullScreenAd {
public:
    explicit InterstitialAd(std::string adUnitId) : LoadableFullScreenAd(AdFormat::Interstitial, std::move(adUnitId)) {}
};

}  // namespace adsdk
