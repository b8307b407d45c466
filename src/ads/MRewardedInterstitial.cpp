/*
 * Loads a rewarded interstitial, shows it on behalf of one RewardedShow and reports how that show
 * ended. A load ends in LoadCompleted, which stores the ad, informs the scheduler and hooks the
 * handlers. The show waits in showing_ until dismissal or a failed presentation takes it out. When
 * a main unit's ad fails to present, the scheduler calls back into RequestAlternate, and the
 * alternates' events then drive OnAlternateFailed.
 */
#include "ads/MRewardedInterstitial.h"

#include <utility>

#include "ads/AdUnitId.h"
#include "ads/AdmobManager.h"
#include "ads/AlternateUnits.h"
#include "ads/RequestsManager.h"

AdmobManager* MRewardedInterstitial::Admob() const { return AdmobManager::Instance(); }

void MRewardedInterstitial::RequestRewardedInterstitial() {
    std::optional<std::string> id = AdUnitId::Resolve(AdUnitID, TestID, ID);
    if (!id) return;
    if (rewardedInterstitialCached) UnsubscribeRewardedInterstitial();
    if (MultipleAlternates && !AlternatesCreated) {
        AlternatesCreated = true;
        StartRoutine(CreateAlternates());
    }
    // The load may finish after this unit is gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    engine::Ref<MRewardedInterstitial> self = this;
    adsdk::RewardedInterstitialAd::Load(
        *id, NewAdRequest(),
        [self](std::shared_ptr<adsdk::RewardedInterstitialAd> ad, std::optional<adsdk::AdError> error) {
            if (self) self->LoadCompleted(std::move(ad), std::move(error));
        });
}

void MRewardedInterstitial::LoadCompleted(std::shared_ptr<adsdk::RewardedInterstitialAd> ad,
                                          std::optional<adsdk::AdError> error) {
    if (error || !ad) return;
    rewardedInterstitial = std::move(ad);
    rewardedInterstitialCached = true;
    // An alternate's load counts as well: the scheduler puts the retry delay back to 30 s
    // whichever unit delivered.
    if (RequestsManager* scheduler = Admob()->requestsManager.get())
        scheduler->RewardedInterstitialLoaded(ID, isAlternate);
    if (MultipleAlternates) {
        isMainLoaded = true;
        DestroyAlternates();
    }
    SubscribeRewardedInterstitial();
    // Separate events keep the two roles apart: a main unit listens to its alternates' Alt events,
    // while OnLoaded speaks for main units alone.
    if (isAlternate)
        OnLoadedAlt.Invoke();
    else
        OnLoaded.Invoke();
}

// Needs an ad in place, since the pointer is dereferenced unchecked; LoadCompleted therefore
// stores the ad before calling this.
void MRewardedInterstitial::SubscribeRewardedInterstitial() {
    adsdk::RewardedInterstitialAd& ad = *rewardedInterstitial;
    handlers_ = {ad.FailedToPresent.Add(this, &MRewardedInterstitial::HandleAdFailedToPresent),
                 ad.Presented.Add([this] { HandleAdDidPresent(); }), ad.Dismissed.Add([this] { HandleAdDidDismiss(); }),
                 ad.Paid.Add(this, &MRewardedInterstitial::HandlePaidEvent)};
}

// Must run while the ad that issued the ids is still held. A second call finds handlers_ empty and
// does nothing.
void MRewardedInterstitial::UnsubscribeRewardedInterstitial() {
    if (!rewardedInterstitial || handlers_.size() != 4) return;
    rewardedInterstitial->FailedToPresent.Remove(handlers_[0]);
    rewardedInterstitial->Presented.Remove(handlers_[1]);
    rewardedInterstitial->Dismissed.Remove(handlers_[2]);
    rewardedInterstitial->Paid.Remove(handlers_[3]);
    handlers_.clear();
}

void MRewardedInterstitial::Show() { Show(Admob()->NewRewardedShow(Admob()->Reward)); }

bool MRewardedInterstitial::Show(const RewardedShow& show) {
    if (!IsLoaded()) return false;
    // Stored only once the ad is known to be ready, so a refused call cannot overwrite the show on
    // screen, and before the SDK call, so the end handlers find it.
    showing_ = show;
    AdmobManager::OnAdShown.Raise("rewarded interstitial", ID);
    // The reward is granted on dismissal, whatever the network says about it.
    rewardedInterstitial->Show([](const adsdk::Reward&) {});
    return true;
}

// Leaves an empty show with id 0 behind, so a second end event for the same ad has no reward to
// hand on.
RewardedShow MRewardedInterstitial::TakeShow() { return std::exchange(showing_, RewardedShow{}); }

void MRewardedInterstitial::HandleAdDidDismiss() {
    // Taken out before the scheduler runs, because the scheduler requests the next ad before it
    // reports this reward.
    const RewardedShow earned = TakeShow();
    if (RequestsManager* scheduler = Admob()->requestsManager.get())
        scheduler->RewardedInterstitialDidDismiss(ID, isAlternate, earned);
}

void MRewardedInterstitial::HandleAdFailedToPresent(const adsdk::AdError&) {
    const RewardedShow ended = TakeShow();
    AdmobManager* manager = Admob();
    if (RequestsManager* scheduler = manager->requestsManager.get())
        scheduler->RewardedInterstitialFailedToLoad(ID, isAlternate);
    if (isAlternate) {
        OnFailedToLoadAlt.Invoke();
    } else {
        OnFailedToLoad.Invoke();
        // While this stays true, OnAlternateFailed stops after marking, so the chain could not
        // move past a failing alternate.
        isMainLoaded = false;
        DestroyInstence();
    }
    manager->RewardedShowEnded(ended);
}

// Names follow the main ID, so "RWINT1" gives "RWINT1altri1". A main failure during the 1.5 s wait
// finds no units and only sets alternateWanted_, which is served at the end.
engine::Routine MRewardedInterstitial::CreateAlternates() {
    co_await engine::WaitForSeconds(1.5f);
    for (std::size_t n = 1; n <= Alternates.size(); ++n) {
        AlternateClass& entry = Alternates[n - 1];
        const std::string name = ID + "altri" + std::to_string(n);
        MRewardedInterstitial* unit = AlternateUnits::Make(name, Admob()->RewardedInterstitialADS, true);
        // Must be set before the unit's first request, which resolves its ad id from this field.
        unit->AdUnitID = entry.AdUnitID;
        entry.instence = unit;
        entry.ID = name;
        entry.Loaded = false;
        unit->OnFailedToLoadAlt.AddListener(this, &MRewardedInterstitial::OnAlternateFailed);
        unit->OnLoadedAlt.AddListener(this, &MRewardedInterstitial::OnAlternateLoaded);
    }
    if (alternateWanted_) {
        alternateWanted_ = false;
        RequestAlternate();
    }
}

void MRewardedInterstitial::RequestAlternate() {
    // Has to come before the lookup below, which indexes Alternates without a check of its own.
    if (!AlternateUnits::InRange(*this)) return;
    MRewardedInterstitial* unit = Alternates[currentAlternate].instence.get();
    // Asked for before the alternates exist: the creation routine asks once they do.
    if (!unit)
        alternateWanted_ = AlternatesCreated;
    else
        unit->RequestRewardedInterstitial();
}

void MRewardedInterstitial::OnAlternateLoaded() { AlternateUnits::Mark(*this, &AlternateClass::Loaded, true); }

void MRewardedInterstitial::OnAlternateFailed() {
    if (!AlternateUnits::Mark(*this, &AlternateClass::Loaded, false) || isMainLoaded) return;
    if (AlternateUnits::Step(*this)) {
        RequestAlternate();
        return;
    }
    // The last alternate has failed: the index returns to 0, so the next round begins with the
    // first one again.
    DestroyAlternates();
    if (RequestsManager* scheduler = Admob()->requestsManager.get()) scheduler->ReRequestINTRW();
}

void MRewardedInterstitial::DestroyAlternates() {
    for (AlternateClass& entry : Alternates)
        if (entry.instence) entry.instence->DestroyInstence();
    currentAlternate = 0;
}

// Handlers come off first, while the pointer is still valid. With no ad held this changes nothing,
// so repeated calls do no harm.
void MRewardedInterstitial::DestroyInstence() {
    UnsubscribeRewardedInterstitial();
    if (rewardedInterstitial) rewardedInterstitial->Destroy();
    rewardedInterstitial.reset();
    rewardedInterstitialCached = false;
}
