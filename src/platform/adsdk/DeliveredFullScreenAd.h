#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/adsdk/AdError.h"
#include "platform/adsdk/AdEvent.h"
#include "platform/adsdk/AdFormat.h"
#include "platform/adsdk/AdValue.h"
#include "platform/adsdk/LoadRequest.h"
#include "platform/adsdk/Reward.h"

namespace adsdk {

class AdChannel;

// A full-screen ad that a load hands over already filled (rewarded interstitials and app-open
// ads): the load's completion gives the ad or an error. It can be shown once. Every
// notification and completion runs on the main loop. Main loop only.
class DeliveredFullScreenAd {
public:
    virtual ~DeliveredFullScreenAd();
    DeliveredFullScreenAd(const DeliveredFullScreenAd&) = delete;
    DeliveredFullScreenAd& operator=(const DeliveredFullScreenAd&) = delete;

    AdEvent<> Presented;
    AdEvent<AdError> FailedToPresent;
    AdEvent<AdValue> Paid;
    AdEvent<> Dismissed;

    // Drops the ad; nothing more is raised.
    void Destroy();

    bool IsDestroyed() const { return destroyed_; }
    bool WasShown() const { return shown_; }
    const std::string& AdUnitId() const { return adUnitId_; }
    AdFormat Format() const { return format_; }

protected:
    DeliveredFullScreenAd(AdFormat format, std::string adUnitId);

    // Starts the load of a new ad object; completion gets the ad when it is filled, or the
    // error. Until the answer the SDK keeps the ad alive; the game sees it only when filled.
    template <class T>
    static void LoadAndComplete(std::shared_ptr<T> ad, LoadRequest request,
                                std::function<void(std::shared_ptr<T>, std::optional<AdError>)> completion) {
        std::weak_ptr<T> weak = ad;
        ad->StartLoad(std::move(ad), std::move(request),
                      [weak, completion = std::move(completion)](std::optional<AdError> error) {
                          if (!completion) return;
                          if (error)
                              completion(nullptr, std::move(error));
                          else
                              completion(weak.lock(), std::nullopt);
                      });
    }
    // Presents the ad; onReward runs when the network reports the reward.
    void Present(std::function<void(const Reward&)> onReward);

private:
    void StartLoad(std::shared_ptr<DeliveredFullScreenAd> self, LoadRequest request,
                   std::function<void(std::optional<AdError>)> done);
    void Finish(std::optional<AdError> error);

    AdFormat format_;
    std::string adUnitId_;
    std::shared_ptr<AdChannel> channel_;
    std::string adId_;
    std::function<void(std::optional<AdError>)> loadDone_;
    std::function<void(const Reward&)> onReward_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace adsdk
