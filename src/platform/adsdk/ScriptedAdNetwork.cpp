/*
 * Records what the SDK asks for and lets a test play the network's side. A load waits in pending_
 * until Fill or Fail takes it out; Fill also files its listener in ads_ under a new id, where the
 * report methods look it up until Release removes it. One mutex guards all the state, but
 * listeners are called with it unlocked, since a listener that called back into Show or Release
 * would otherwise deadlock.
 */
#include "platform/adsdk/ScriptedAdNetwork.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace adsdk {

void ScriptedAdNetwork::Load(const LoadRequest& request, std::shared_ptr<AdListener> listener) {
    std::lock_guard lock(mutex_);
    loads_.push_back(request);
    pending_.push_back({request, std::move(listener)});
}

void ScriptedAdNetwork::Show(const std::string& adId) {
    std::lock_guard lock(mutex_);
    // Only noted: the id is not checked, and nothing is reported back.
    shows_.push_back(adId);
}

void ScriptedAdNetwork::Release(const std::string& adId) {
    // Declared before the lock so that it is destroyed after the unlock; if this was the last
    // reference, the listener's destructor runs without the mutex held.
    std::shared_ptr<AdListener> listener;
    std::lock_guard lock(mutex_);
    if (auto it = ads_.find(adId); it != ads_.end()) {
        listener = std::move(it->second);
        ads_.erase(it);
        // Reached only for a live ad, so an unknown id is never listed as released.
        released_.insert(adId);
    }
}

std::vector<LoadRequest> ScriptedAdNetwork::Loads() const {
    std::lock_guard lock(mutex_);
    return loads_;
}

std::vector<LoadRequest> ScriptedAdNetwork::PendingLoads() const {
    std::lock_guard lock(mutex_);
    std::vector<LoadRequest> out;
    for (const auto& p : pending_) out.push_back(p.request);
    return out;
}

// Finds and removes under one lock, so two threads cannot answer the same load. With loads pending
// for units a, b, b, asking for b takes the second entry and leaves a and the last b in order.
bool ScriptedAdNetwork::TakePending(const std::string& adUnitId, Pending& out) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&](const Pending& p) { return adUnitId.empty() || p.request.adUnitId == adUnitId; });
    if (it == pending_.end()) return false;
    out = std::move(*it);
    pending_.erase(it);
    return true;
}

std::string ScriptedAdNetwork::Fill(const std::string& adUnitId) {
    Pending load;
    if (!TakePending(adUnitId, load)) return {};
    LoadedAd ad{.adId = {}, .adUnitId = load.request.adUnitId, .format = load.request.format};
    {
        std::lock_guard lock(mutex_);
        ad.adId = "scripted-" + std::to_string(++lastAd_);
        // Filed before OnLoaded runs, so a listener that shows or releases the ad at once finds it
        // known. The first fill gives "scripted-1", the next "scripted-2".
        ads_[ad.adId] = load.listener;
    }
    load.listener->OnLoaded(load.request.id, ad);
    return ad.adId;
}

bool ScriptedAdNetwork::Fail(const std::string& message, const std::string& adUnitId, int code) {
    Pending load;
    if (!TakePending(adUnitId, load)) return false;
    load.listener->OnFailedToLoad(load.request.id, AdError(code, message));
    return true;
}

std::vector<std::string> ScriptedAdNetwork::Shows() const {
    std::lock_guard lock(mutex_);
    return shows_;
}

std::string ScriptedAdNetwork::LastShown() const {
    std::lock_guard lock(mutex_);
    return shows_.empty() ? std::string() : shows_.back();
}

bool ScriptedAdNetwork::IsReleased(const std::string& adId) const {
    std::lock_guard lock(mutex_);
    return released_.count(adId) != 0;
}

// Returns a shared reference, which keeps the listener alive through the report even if the ad is
// released meanwhile.
std::shared_ptr<AdListener> ScriptedAdNetwork::ListenerOf(const std::string& adId) const {
    std::lock_guard lock(mutex_);
    if (auto it = ads_.find(adId); it != ads_.end()) return it->second;
    // A test scripting an ad that was released or never filled has lost track of it.
    engine::Debug::LogWarning("Scripted ad network: no live ad " + adId);
    return nullptr;
}

// Like the reports below, this needs only a filled, unreleased ad: whether or in what order Show
// was called is not checked.
void ScriptedAdNetwork::Present(const std::string& adId) {
    if (auto l = ListenerOf(adId)) l->OnPresented(adId);
}

void ScriptedAdNetwork::FailToPresent(const std::string& adId, const std::string& message, int code) {
    if (auto l = ListenerOf(adId)) l->OnFailedToPresent(adId, AdError(code, message));
}

void ScriptedAdNetwork::EarnReward(const std::string& adId, const Reward& reward) {
    if (auto l = ListenerOf(adId)) l->OnUserEarnedReward(adId, reward);
}

void ScriptedAdNetwork::Pay(const std::string& adId, const AdValue& value) {
    if (auto l = ListenerOf(adId)) l->OnPaid(adId, value);
}

void ScriptedAdNetwork::Dismiss(const std::string& adId) {
    if (auto l = ListenerOf(adId)) l->OnDismissed(adId);
}

}  // namespace adsdk
