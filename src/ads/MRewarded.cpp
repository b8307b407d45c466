/*
 * Keeps a rewarded video requested, shown and replaced. RequestRewarded builds a new ad object,
 * attaches the handlers and starts the load. The handlers for loading, closing and rewards report
 * to the scheduler, when the manager has one, and then tell their listeners. After a close or a
 * reward the scheduler asks the manager for the next ad, while a failed show asks the manager
 * directly.
 */
#include "ads/MRewarded.h"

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

void MRewarded::Show() {
    if (!rewardedVideo) return;
    // An ad that is not loaded is still told to show, but is not announced.
    if (rewardedVideo->IsLoaded()) AdmobManager::OnAdShown.Raise("rewarded", "rewarded");
    rewardedVideo->Show();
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

void MRewarded::HandleRewardBasedVideoClosed() {
    if (RequestsManager* scheduler = Admob()->requestsManager.get()) scheduler->RewardBasedVideoClosed();
    Admob()->onRewardedShowEnded.Invoke();
}

void MRewarded::HandleRewardBasedVideoRewarded(const adsdk::Reward&) {
    // The scheduler goes first because its RewardBasedVideoRewarded runs UserEarnedRewardCallback.
    // The reward is thus handled before onRewardedShowEnded, on which SceneButtonsManager drops
    // its waiting reward listener.
    if (RequestsManager* scheduler = Admob()->requestsManager.get()) scheduler->RewardBasedVideoRewarded();
    Admob()->onRewardedShowEnded.Invoke();
}

void MRewarded::HandleRewardBasedVideoFailedToShow(const adsdk::AdError&) {
    // A used ad that never reached the screen would otherwise sit here for good: nothing else
    // asks for the next one.
    Admob()->RequestRewarded();
    // Tells those still waiting for a reward that the show is over, so a button's listener does
    // not linger and catch the reward of a later show.
    Admob()->onRewardedShowEnded.Invoke();
}
