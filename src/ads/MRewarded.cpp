#include "ads/MRewarded.h"

#include <utility>

#include "ads/AdUnitId.h"
#include "ads/AdmobManager.h"
#include "ads/RequestsManager.h"

AdmobManager* MRewarded::Admob() const { return AdmobManager::Instance(); }

void MRewarded::RequestRewarded() {
    std::optional<std::string> id = AdUnitId::Resolve(AdUnitID, RewardedVideoID, "rewarded");
    if (!id) return;
    if (rewardedVideo) UnsubscribeRewarded();
    // The ad just shown goes with its handlers: whichever of its close and its reward came
    // first asked for this one, and the other must not reach the unit.
    rewardedVideo = std::make_unique<adsdk::RewardedAd>(*id);
    // Handlers are attached before LoadAd so that the load's outcome cannot arrive unheard.
    SubscribeRewarded();
    rewardedVideo->LoadAd(NewAdRequest());
}

void MRewarded::SubscribeRewarded() {
    handlers_ = {rewardedVideo->Loaded.Add([this] { HandleRewardBasedVideoLoaded(); }),
                 rewardedVideo->FailedToLoad.Add(this, &MRewarded::HandleRewardBasedVideoFailedToLoad),
                 rewardedVideo->Closed.Add([this] { HandleRewardBasedVideoClosed(); }),
                 rewardedVideo->UserEarnedReward.Add(this, &MRewarded::HandleRewardBasedVideoRewarded),
                 rewardedVideo->FailedToShow.Add(this, &MRewarded::HandleRewardBasedVideoFailedToShow)};
}

void MRewarded::UnsubscribeRewarded() {
    // The ids count only as a full set of five; a repeated call finds the list empty and does
    // nothing.
    if (!rewardedVideo || handlers_.size() != 5) return;
    rewardedVideo->Loaded.Remove(handlers_[0]);
    rewardedVideo->FailedToLoad.Remove(handlers_[1]);
    rewardedVideo->Closed.Remove(handlers_[2]);
    rewardedVideo->UserEarnedReward.Remove(handlers_[3]);
    rewardedVideo->FailedToShow.Remove(handlers_[4]);
    handlers_.clear();
}

void MRewarded::Show() { Show(Admob()->NewRewardedShow(Admob()->Reward)); }

bool MRewarded::Show(const RewardedShow& show) {
    if (!rewardedVideo) return false;
    if (!rewardedVideo->IsLoaded()) {
        rewardedVideo->Show();  // the SDK's own warning; the ad on screen keeps its show
        return false;
    }
    showing_ = show;
    AdmobManager::OnAdShown.Raise("rewarded", "rewarded");
    rewardedVideo->Show();
    return true;
}

void MRewarded::DestroyInstence() {
    UnsubscribeRewarded();
    rewardedVideo.reset();
}

void MRewarded::HandleRewardBasedVideoLoaded() {
    if (RequestsManager* scheduler = Admob()->requestsManager.get()) scheduler->RewardBasedVideoLoaded();
    OnLoaded.Invoke();
}

void MRewarded::HandleRewardBasedVideoFailedToLoad(const adsdk::AdError&) {
    if (RequestsManager* scheduler = Admob()->requestsManager.get()) scheduler->RewardBasedVideoFailedToLoad();
    OnFailedToLoad.Invoke();
}

RewardedShow MRewarded::TakeShow() { return std::exchange(showing_, RewardedShow{}); }

void MRewarded::HandleRewardBasedVideoClosed() {
    const RewardedShow ended = TakeShow();
    if (RequestsManager* scheduler = Admob()->requestsManager.get()) scheduler->RewardBasedVideoClosed();
    Admob()->RewardedShowEnded(ended);
}

void MRewarded::HandleRewardBasedVideoRewarded(const adsdk::Reward&) {
    const RewardedShow earned = TakeShow();
    if (RequestsManager* scheduler = Admob()->requestsManager.get()) scheduler->RewardBasedVideoRewarded(earned);
}

void MRewarded::HandleRewardBasedVideoFailedToShow(const adsdk::AdError&) {
    const RewardedShow ended = TakeShow();
    // A used ad that never reached the screen would otherwise sit here for good: nothing else
    // asks for the next one.
    Admob()->RequestRewarded();
    Admob()->RewardedShowEnded(ended);
}
