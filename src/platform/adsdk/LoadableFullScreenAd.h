#pragma once
#include <memory>
#include <string>

#include "platform/adsdk/AdError.h"
#include "platform/adsdk/AdEvent.h"
#include "platform/adsdk/AdFormat.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/AdValue.h"
#include "platform/adsdk/Reward.h"

namespace adsdk {

class AdChannel;

// A full-screen ad object that is made for an ad unit first and then loaded (interstitials
// and rewarded ads). It holds at most one ad, which can be shown once. Every notification is
// raised on the main loop. Main loop only.
class LoadableFullScreenAd {
public:
    virtual ~LoadableFullScreenAd();
    LoadableFullScreenAd(const LoadableFullScreenAd&) = delete;
    LoadableFullScreenAd& operator=(const LoadableFullScreenAd&) = delete;

    AdEvent<> Loaded;  // one of these two per LoadAd
    AdEvent<AdError> FailedToLoad;
    AdEvent<> Opening;  // the ad is on screen
    AdEvent<AdError> FailedToShow;
    AdEvent<AdValue> Paid;
    AdEvent<> Closed;  // the player is back in the game

    // The ad held so far is dropped; the new one is held once the load is filled.
    void LoadAd(const AdRequest& request);
    // True while an ad is held that has not been shown.
    bool IsLoaded() const;
    // Shows the held ad; without one it logs a warning and does nothing.
    void Show();
    // Drops the ad; nothing more is raised.
    void Destroy();

    bool IsDestroyed() const { return destroyed_; }
    const std::string& AdUnitId() const { return adUnitId_; }
    AdFormat Format() const { return format_; }

protected:
    LoadableFullScreenAd(AdFormat format, std::string adUnitId);
    // Raised between Opening and Closed by ads that grant a reward.
    virtual void OnUserEarnedReward(const Reward&) {}

private:
    bool Usable(const char* operation) const;
    void DropAd();

    AdFormat format_;
    std::string adUnitId_;
    std::shared_ptr<AdChannel> channel_;
    std::string adId_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace adsdk
