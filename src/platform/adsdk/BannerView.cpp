/*
 * Connects an AdChannel's callbacks to the banner's events and keeps the id of the ad it holds.
 * LoadAd sends a request through the channel, and the answer arrives in the callbacks set up by
 * the private constructor, to which both public ones delegate.
 */
#include "platform/adsdk/BannerView.h"

#include "platform/adsdk/AdChannel.h"
#include "platform/engine/Debug.h"

namespace adsdk {

BannerView::BannerView(std::string adUnitId, AdSize size) : adUnitId_(std::move(adUnitId)), size_(size) {
    AdChannel::Receiver receiver;
    receiver.loaded = [this](std::uint64_t, const LoadedAd& ad) {
        // The old ad is given up only once its replacement has arrived, so a failed load leaves it
        // in place.
        if (!adId_.empty()) channel_->Release(adId_);
        adId_ = ad.adId;
        // Raised last: a handler sees the new ad id and may destroy the banner.
        Loaded.Raise();
    };
    receiver.failedToLoad = [this](std::uint64_t, const AdError& error) { FailedToLoad.Raise(error); };
    receiver.presented = [this](const std::string&) { Opening.Raise(); };
    receiver.dismissed = [this](const std::string&) { Closed.Raise(); };
    channel_ = AdChannel::Create(std::move(receiver));
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position) : BannerView(std::move(adUnitId), size) {
    position_ = position;
}

BannerView::BannerView(std::string adUnitId, AdSize size, int x, int y) : BannerView(std::move(adUnitId), size) {
    coordinates_ = std::make_pair(x, y);
}

// The callbacks capture a raw this, so the channel must be detached before the members go.
BannerView::~BannerView() { Destroy(); }

bool BannerView::Usable(const char* operation) const {
    if (!destroyed_) return true;
    engine::Debug::LogWarning(std::string("Banner view: ") + operation + " after Destroy is ignored");
    return false;
}

void BannerView::LoadAd(const AdRequest& request) {
    if (!Usable("LoadAd")) return;
    LoadRequest load;
    load.format = AdFormat::Banner;
    load.adUnitId = adUnitId_;
    load.request = request;
    load.size = size_;
    channel_->StartLoad(std::move(load));
}

void BannerView::Show() {
    if (Usable("Show")) hidden_ = false;
}

void BannerView::Hide() {
    if (Usable("Hide")) hidden_ = true;
}

void BannerView::Destroy() {
    // Lets the destructor follow an explicit Destroy without detaching twice.
    if (destroyed_) return;
    destroyed_ = true;
    adId_.clear();
    channel_->Detach();
}

}  // namespace adsdk
