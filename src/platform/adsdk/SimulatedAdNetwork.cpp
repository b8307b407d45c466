/*
 * Plays the part of an ad network by turning calls into timed tasks on one worker queue. Load
 * picks the outcome at once and posts Deliver, which stores a filled ad in ads_. Show posts
 * StartPresenting, which either refuses the ad or reports it and posts FinishPlaying, and Dismiss
 * ends the showing. Public calls and worker tasks share ads_, config_ and random_ under mutex_.
 * Tasks carry an ad id rather than a pointer, so each looks the ad up again and copes with its
 * having been released meanwhile.
 */
#include "platform/adsdk/SimulatedAdNetwork.h"

#include <algorithm>
#include <optional>

namespace adsdk {

// Times are taken from when a thing was due, not from when the worker got to it, so a late
// worker (or a test clock moved in one big step) does not stretch latencies and presentations.
// Listeners are always called with mutex_ released: they only post to the main loop, but a
// network must never call out while it holds its own lock.

SimulatedAdNetwork::SimulatedAdNetwork(AdNetworkConfig config, std::shared_ptr<timing::Clock> clock, std::uint64_t seed)
    : clock_(std::move(clock)), config_(std::move(config)), random_(seed), queue_(clock_, "Ad network") {}

// Queued tasks hold a bare this, so the worker has to stop before any member is destroyed.
SimulatedAdNetwork::~SimulatedAdNetwork() { queue_.Stop(); }

// Chance and behaviour are settled here, in call order, rather than on the worker. With a given
// seed and the same order of loads the outcomes therefore repeat, and a later SetBehaviour does
// not touch a load already under way.
void SimulatedAdNetwork::Load(const LoadRequest& request, std::shared_ptr<AdListener> listener) {
    AdUnitBehaviour behaviour;
    bool filled;
    {
        std::lock_guard lock(mutex_);
        behaviour = config_.For(request.adUnitId);
        filled = random_.Unit() < behaviour.fillRate;
    }
    // A load made at 10.0 with a latency of 0.5 is due at 10.5. That time becomes the ad's
    // loadedAt even if the worker only reaches the task at 12.0.
    const double due = clock_->Now() + behaviour.latencySeconds;
    queue_.Post(due, [this, listener = std::move(listener), request, behaviour, filled, due] {
        Deliver(listener, request, behaviour, filled, due);
    });
}

void SimulatedAdNetwork::Deliver(const std::shared_ptr<AdListener>& listener, const LoadRequest& request,
                                 const AdUnitBehaviour& behaviour, bool filled, double at) {
    // Checked on the worker, after the latency, so a bad request fails through the listener like
    // any other load and never from inside Load.
    if (request.adUnitId.empty()) {
        listener->OnFailedToLoad(request.id,
                                 AdError(AdError::kInvalidRequest, "Invalid request: the ad unit id is empty."));
        return;
    }
    if (!filled) {
        listener->OnFailedToLoad(request.id, AdError(behaviour.failureCode, behaviour.failureMessage));
        return;
    }
    LoadedAd loaded{.adId = {}, .adUnitId = request.adUnitId, .format = request.format};
    {
        // The ad is stored before OnLoaded goes out, so a Show or Release made in answer to it
        // finds the entry. Ids run "sim-1", "sim-2" and so on.
        std::lock_guard lock(mutex_);
        loaded.adId = "sim-" + std::to_string(++lastAd_);
        ads_[loaded.adId] = Ad{.listener = listener, .format = request.format, .behaviour = behaviour, .loadedAt = at};
    }
    listener->OnLoaded(request.id, loaded);
}

void SimulatedAdNetwork::Show(const std::string& adId) {
    const double at = clock_->Now();
    queue_.Post(at, [this, adId, at] { StartPresenting(adId, at); });
}

// An open banner is also presenting, so the format is checked too: a banner does not block a
// full-screen ad.
bool SimulatedAdNetwork::PresentedFullScreen(const Ad& ad) { return ad.presenting && ad.format != AdFormat::Banner; }

// The caller must hold mutex_; it is not recursive, so this method cannot take it itself.
bool SimulatedAdNetwork::FullScreenPresentingLocked() const {
    for (const auto& [id, ad] : ads_)
        if (PresentedFullScreen(ad)) return true;
    return false;
}

void SimulatedAdNetwork::StartPresenting(const std::string& adId, double at) {
    std::shared_ptr<AdListener> listener;
    std::optional<AdError> refusal;
    AdUnitBehaviour behaviour;
    int presentation = 0;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(adId);
        if (it == ads_.end()) return;  // released before its turn came: nobody is listening
        Ad& ad = it->second;
        listener = ad.listener;
        if (ad.format == AdFormat::Banner) {
            refusal = AdError(AdError::kInvalidRequest, "A banner is shown by its view, not presented.");
        } else if (ad.shown) {
            // The order of the checks decides which error is given: an ad both used and too old
            // reports kAdAlreadyUsed. Expiry is strict: loaded at 100 with 3600 seconds to live,
            // an ad can still be shown at 3700 but not at 3701.
            refusal = AdError(AdError::kAdAlreadyUsed, "The ad has already been shown.");
        } else if (at - ad.loadedAt > ad.behaviour.expirySeconds) {
            refusal = AdError(AdError::kAdExpired, "The ad has expired.");
        } else if (FullScreenPresentingLocked()) {
            // This refusal leaves shown unset, so the same ad can be shown later, as long as it
            // has not expired.
            refusal = AdError(AdError::kAnotherAdShowing, "Another full-screen ad is being shown.");
        } else {
            ad.shown = ad.presenting = true;
            ad.presentedAt = at;
            presentation = ++ad.presentation;
            behaviour = ad.behaviour;
        }
    }
    if (refusal) {
        listener->OnFailedToPresent(adId, *refusal);
        return;
    }
    listener->OnPresented(adId);
    listener->OnPaid(adId, AdValue{.valueMicros = behaviour.revenueMicros,
                                   .currencyCode = "USD",
                                   .precision = AdValue::Precision::Precise});
    // Counted from at: shown at 20 with 5 seconds to play, the ad finishes at 25 however long the
    // reports above took.
    queue_.Post(at + behaviour.presentSeconds, [this, adId, presentation] { FinishPlaying(adId, presentation); });
}

void SimulatedAdNetwork::FinishPlaying(const std::string& adId, int presentation) {
    std::shared_ptr<AdListener> listener;
    Reward reward;
    bool rewarded = false;
    bool closeNow = false;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(adId);
        // Closing early clears presenting, so this return is what withholds the reward from a
        // player who did not watch to the end.
        if (it == ads_.end() || !it->second.presenting || it->second.presentation != presentation) return;
        Ad& ad = it->second;
        ad.complete = true;
        listener = ad.listener;
        rewarded = GrantsReward(ad.format);
        reward = ad.behaviour.reward;
        closeNow = config_.autoClose;
    }
    // The reward goes out before the dismissal. Without autoClose the ad stays up, marked
    // complete, until Close.
    if (rewarded) listener->OnUserEarnedReward(adId, reward);
    if (closeNow) Dismiss(adId, presentation);
}

void SimulatedAdNetwork::Dismiss(const std::string& adId, int presentation) {
    std::shared_ptr<AdListener> listener;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(adId);
        // The first dismissal clears presenting and later ones return here, so a Close that meets
        // autoClose still gives one OnDismissed per showing.
        if (it == ads_.end() || !it->second.presenting || it->second.presentation != presentation) return;
        it->second.presenting = false;
        listener = it->second.listener;
    }
    listener->OnDismissed(adId);
}

bool SimulatedAdNetwork::Click(const std::string& adId) {
    int presentation;
    double openFor;
    bool closeByItself;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(adId);
        if (it == ads_.end() || it->second.format != AdFormat::Banner || it->second.presenting) return false;
        // Set on the calling thread, before the worker reports anything, so a second tap in
        // between returns false.
        it->second.presenting = true;
        // The number keeps an old closing task off a new showing. Tapped at 10 with 5 seconds to
        // stay open, closed at 12 and tapped again at 13, the banner is showing number 2; the task
        // due at 15 carries 1 and does nothing, and the one due at 18 closes it.
        presentation = ++it->second.presentation;
        openFor = it->second.behaviour.presentSeconds;
        closeByItself = config_.autoClose;
    }
    const double now = clock_->Now();
    queue_.Post(now, [this, adId] {
        std::shared_ptr<AdListener> listener;
        {
            std::lock_guard lock(mutex_);
            auto it = ads_.find(adId);
            if (it == ads_.end()) return;
            listener = it->second.listener;
        }
        listener->OnPresented(adId);
    });
    if (closeByItself) queue_.Post(now + openFor, [this, adId, presentation] { Dismiss(adId, presentation); });
    return true;
}

// True means the closing is posted, not that it has been reported: presenting stays set until the
// worker runs Dismiss.
bool SimulatedAdNetwork::Close(const std::string& adId) {
    int presentation;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(adId);
        if (it == ads_.end() || !it->second.presenting) return false;
        presentation = it->second.presentation;
    }
    queue_.Post(clock_->Now(), [this, adId, presentation] { Dismiss(adId, presentation); });
    return true;
}

void SimulatedAdNetwork::Release(const std::string& adId) {
    // Declared before the lock so that it is destroyed after the lock is released; the listener's
    // destructor, if this was the last reference, then runs without mutex_ held.
    std::shared_ptr<AdListener> listener;  // dropped outside the lock
    std::lock_guard lock(mutex_);
    if (auto it = ads_.find(adId); it != ads_.end()) {
        listener = std::move(it->second.listener);
        ads_.erase(it);
    }
}

// Open banners are included. The order is that of the ids as text, so "sim-10" comes before
// "sim-2".
std::vector<std::string> SimulatedAdNetwork::PresentedAds() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> ids;
    for (const auto& [id, ad] : ads_)
        if (ad.presenting) ids.push_back(id);
    return ids;
}

// The clock is read only once an ad is found, outside the lock as before: on most frames none is
// up, and a read of the real clock costs more than the look.
bool SimulatedAdNetwork::FullScreenPresentation(Presentation& out) const {
    double endsAt = 0.0;
    {
        std::lock_guard lock(mutex_);
        // StartPresenting refuses a second full-screen ad while one is up, so the first match is
        // the only one.
        const auto shown =
            std::find_if(ads_.begin(), ads_.end(), [](const auto& entry) { return PresentedFullScreen(entry.second); });
        if (shown == ads_.end()) return false;
        const auto& [id, ad] = *shown;
        out.adId = id;
        out.format = ad.format;
        out.complete = ad.complete;
        endsAt = ad.presentedAt + ad.behaviour.presentSeconds;
    }
    // Presented at 20 for 5 seconds and read at 22, this gives 3. The clamp covers the moment when
    // the time is up but the worker has not yet marked the ad complete.
    out.secondsLeft = out.complete ? 0.0 : std::max(0.0, endsAt - clock_->Now());
    return true;
}

// Applies to loads made from now on; ads already filled keep the copy taken at their own Load.
void SimulatedAdNetwork::SetBehaviour(const std::string& adUnitId, const AdUnitBehaviour& behaviour) {
    std::lock_guard lock(mutex_);
    config_.units[adUnitId] = behaviour;
}

void SimulatedAdNetwork::SetDefaultBehaviour(const AdUnitBehaviour& behaviour) {
    std::lock_guard lock(mutex_);
    config_.defaults = behaviour;
}

// Read when a full-screen ad finishes playing and when a banner is tapped. Turning it on does not
// close an ad that has already played to its end.
void SimulatedAdNetwork::SetAutoClose(bool autoClose) {
    std::lock_guard lock(mutex_);
    config_.autoClose = autoClose;
}

}  // namespace adsdk
