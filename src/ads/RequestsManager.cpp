/*
 * Turns ad events reported by the units into new requests to the ads manager. Closes and rewards
 * lead to a request at once, while failures that need a pause go through a ReRequest method, which
 * schedules its RR counterpart with the current delay. The delays themselves live in the manager,
 * one per ad kind.
 */
#include "ads/RequestsManager.h"

#include "ads/AdmobManager.h"
#include "ads/MInterstitial.h"
#include "ads/MRewardedInterstitial.h"

AdmobManager* RequestsManager::Admob() const { return AdmobManager::Instance(); }

void RequestsManager::ReRequestINT() { Invoke(&RequestsManager::RRINT, Admob()->InterstitialRequestTimer); }

void RequestsManager::RRINT() {
    AdmobManager* manager = Admob();
    manager->RequestInterstitial("default");
    // Raised after the request, for the next round: a retry that waited 30 s makes the following
    // one wait 60 s.
    manager->InterstitialRequestTimer += kStep;
}

void RequestsManager::HandleInterstitialLoaded(const std::string&, bool) { Admob()->InterstitialRequestTimer = kStep; }

void RequestsManager::HandleInterstitialFailedToLoad(const std::string& ID, bool alternate) {
    // An alternate's failure is handled by its main unit, which hears it through the alternate's
    // event.
    if (alternate) return;
    // The loop walks its own copy of the list, so a change to the manager's list during
    // RequestAlternate does not disturb it.
    const auto units = Admob()->InterstitialADS;
    for (const auto& unit : units)
        if (unit && unit->ID == ID && unit->MultipleAlternates) unit->RequestAlternate();
}

void RequestsManager::HandleInterstitialClosed(const std::string&, bool) { Admob()->RequestInterstitial("default"); }

void RequestsManager::ReRequestRW() { Invoke(&RequestsManager::RRRW, Admob()->RewardedRequestTimer); }

void RequestsManager::RRRW() {
    AdmobManager* manager = Admob();
    manager->RequestRewarded();
    manager->RewardedRequestTimer += kStep;
}

void RequestsManager::RewardBasedVideoFailedToLoad() { ReRequestRW(); }

void RequestsManager::RewardBasedVideoClosed() { Admob()->RequestRewarded(); }

void RequestsManager::RewardBasedVideoRewarded(const RewardedShow& show) {
    AdmobManager* manager = Admob();
    manager->UserEarnedRewardCallback(show);
    manager->RequestRewarded();
}

void RequestsManager::ReRequestINTRW() { Invoke(&RequestsManager::RRINTRW, Admob()->InterstitialRewardedRequestTimer); }

void RequestsManager::RRINTRW() {
    AdmobManager* manager = Admob();
    manager->RequestRewardedInterstitial("default");
    manager->InterstitialRewardedRequestTimer += kStep;
}

void RequestsManager::RewardedInterstitialLoaded(const std::string&, bool) {
    Admob()->InterstitialRewardedRequestTimer = kStep;
}

void RequestsManager::RewardedInterstitialFailedToLoad(const std::string& ID, bool alternate) {
    if (alternate) return;
    const auto units = Admob()->RewardedInterstitialADS;
    for (const auto& unit : units)
        if (unit && unit->ID == ID && unit->MultipleAlternates) unit->RequestAlternate();
}

// The next ad is requested before the reward is reported. That cannot mix up rewards, because the
// caller has already moved the show out of the unit.
void RequestsManager::RewardedInterstitialDidDismiss(const std::string&, bool, const RewardedShow& show) {
    AdmobManager* manager = Admob();
    manager->RequestRewardedInterstitial("default");
    manager->UserEarnedRewardCallback(show);
}
