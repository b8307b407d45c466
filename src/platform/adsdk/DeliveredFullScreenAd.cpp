#include "platform/adsdk/DeliveredFullScreenAd.h"

#include <map>

#include "platform/adsdk/AdChannel.h"
#include "platform/engine/Debug.h"

namespace adsdk {

namespace {
// Ads whose load has not been answered yet, kept alive by the SDK (main loop only).
std::map<const DeliveredFullScreenAd*, std::shared_ptr<DeliveredFullScreenAd>>& Loading() {
    static std::map<const DeliveredFullScreenAd*, std::shared_ptr<DeliveredFullScreenAd>> loading;
    return loading;
}
}  // namespace

// As with the other ad objects, state changes come first and the Raise last: a handler may
// destroy the ad.
DeliveredFullScreenAd::DeliveredFullScreenAd(AdFormat format, std::string adUnitId)
    : format_(format), adUnitId_(std::move(adUnitId)) {
    AdChannel::Receiver receiver;
    receiver.loaded = [this](std::uint64_t, const LoadedAd& ad) {
        adId_ = ad.adId;
        Finish(std::nullopt);
    };
    receiver.failedToLoad = [this](std::uint64_t, const AdError& error) { Finish(error); };
    receiver.presented = [this](const std::string&) { Presented.Raise(); };
    receiver.failedToPresent = [this](const std::string&, const AdError& error) { FailedToPresent.Raise(error); };
    receiver.paid = [this](const std::string&, const AdValue& value) { Paid.Raise(value); };
    receiver.reward = [this](const std::string&, const Reward& reward) {
        if (onReward_) {
            const auto callback = onReward_;
            callback(reward);
        }
    };
    receiver.dismissed = [this](const std::string&) { Dismissed.Raise(); };
    channel_ = AdChannel::Create(std::move(receiver));
}

DeliveredFullScreenAd::~DeliveredFullScreenAd() { Destroy(); }

void DeliveredFullScreenAd::StartLoad(std::shared_ptr<DeliveredFullScreenAd> self, LoadRequest request,
                                      std::function<void(std::optional<AdError>)> done) {
    request.format = format_;
    request.adUnitId = adUnitId_;
    loadDone_ = std::move(done);
    Loading().emplace(this, std::move(self));
    channel_->StartLoad(std::move(request));
}

void DeliveredFullScreenAd::Finish(std::optional<AdError> error) {
    // Holding the ad here, not in the completion, means an unanswered load leaves no cycle.
    // The last reference may go at the end of this function, so nothing follows the call.
    std::shared_ptr<DeliveredFullScreenAd> keep;
    if (auto it = Loading().find(this); it != Loading().end()) {
        keep = std::move(it->second);
        Loading().erase(it);
    }
    const auto done = std::move(loadDone_);
    loadDone_ = nullptr;
    if (done) done(std::move(error));
}

void DeliveredFullScreenAd::Present(std::function<void(const Reward&)> onReward) {
    if (destroyed_) {
        engine::Debug::LogWarning(std::string(FormatName(format_)) + " ad: Show after Destroy is ignored");
        return;
    }
    if (shown_) {
        // An ad is good for one show whichever network is behind it; the answer still comes
        // as a notification on the main loop, as the network's own would.
        channel_->OnFailedToPresent(adId_, AdError(AdError::kAdAlreadyUsed, "The ad has already been shown."));
        return;
    }
    shown_ = true;
    onReward_ = std::move(onReward);
    channel_->Show(adId_);
}

void DeliveredFullScreenAd::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    onReward_ = nullptr;
    channel_->Detach();
}

}  // namespace adsdk
