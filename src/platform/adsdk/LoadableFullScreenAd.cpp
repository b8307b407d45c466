/*
 * Runs the load, show and close cycle of a full-screen ad around one id and one shown flag. LoadAd
 * drops the held ad and sends a request, the loaded callback stores the new id, and Show spends
 * it. The id outlives Show because later reports are matched against it; the next load or Destroy
 * clears it.
 */
#include "platform/adsdk/LoadableFullScreenAd.h"

#include "platform/adsdk/AdChannel.h"
#include "platform/engine/Debug.h"

namespace adsdk {

// Each callback changes this object's state first and raises last: a handler may destroy the
// object, so nothing touches it after a Raise.
LoadableFullScreenAd::LoadableFullScreenAd(AdFormat format, std::string adUnitId)
    : format_(format), adUnitId_(std::move(adUnitId)) {
    AdChannel::Receiver receiver;
    receiver.loaded = [this](std::uint64_t, const LoadedAd& ad) {
        // LoadAd has already dropped the earlier ad, but two loads can be outstanding: if ads A
        // and B both arrive, A is released here when B comes in.
        DropAd();
        adId_ = ad.adId;
        Loaded.Raise();
    };
    receiver.failedToLoad = [this](std::uint64_t, const AdError& error) { FailedToLoad.Raise(error); };
    receiver.presented = [this](const std::string& adId) {
        // A report on an ad dropped since then no longer matches adId_ and raises nothing; the
        // callbacks below use the same test.
        if (adId == adId_) Opening.Raise();
    };
    receiver.failedToPresent = [this](const std::string& adId, const AdError& error) {
        if (adId == adId_) FailedToShow.Raise(error);
    };
    receiver.paid = [this](const std::string& adId, const AdValue& value) {
        if (adId == adId_) Paid.Raise(value);
    };
    receiver.reward = [this](const std::string& adId, const Reward& reward) {
        if (adId == adId_) OnUserEarnedReward(reward);
    };
    receiver.dismissed = [this](const std::string& adId) {
        if (adId == adId_) Closed.Raise();
    };
    channel_ = AdChannel::Create(std::move(receiver));
}

LoadableFullScreenAd::~LoadableFullScreenAd() { Destroy(); }

bool LoadableFullScreenAd::Usable(const char* operation) const {
    if (!destroyed_) return true;
    engine::Debug::LogWarning(std::string(FormatName(format_)) + " ad: " + operation + " after Destroy is ignored");
    return false;
}

void LoadableFullScreenAd::DropAd() {
    if (!adId_.empty()) channel_->Release(adId_);
    adId_.clear();
    // Without this reset the next ad would count as shown and IsLoaded would stay false.
    shown_ = false;
}

void LoadableFullScreenAd::LoadAd(const AdRequest& request) {
    if (!Usable("LoadAd")) return;
    DropAd();
    LoadRequest load;
    load.format = format_;
    load.adUnitId = adUnitId_;
    load.request = request;
    channel_->StartLoad(std::move(load));
}

bool LoadableFullScreenAd::IsLoaded() const { return !destroyed_ && !adId_.empty() && !shown_; }

void LoadableFullScreenAd::Show() {
    if (!Usable("Show")) return;
    if (!IsLoaded()) {
        engine::Debug::LogWarning(std::string(FormatName(format_)) + " ad is not ready to be shown");
        return;
    }
    // Stays set even if presenting fails, so another Show needs a fresh load.
    shown_ = true;
    channel_->Show(adId_);
}

void LoadableFullScreenAd::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    adId_.clear();
    channel_->Detach();
}

}  // namespace adsdk
