#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/RewardedShow.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/RewardedAd.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class AdmobManager;

// The rewarded-video unit. No alternates: a failed load is tried again after the scheduler's
// growing delay, and every close or earned reward asks for a fresh ad at once.
class MRewarded : public engine::Component {
public:
    std::string AdUnitID = "Undefined";
    engine::Event<> OnFailedToLoad;
    engine::Event<> OnLoaded;
    std::unique_ptr<adsdk::RewardedAd> rewardedVideo;
    static constexpr const char* RewardedVideoID = "ca-app-pub-3940256099942544/5224354917";

    bool IsLoaded() const { return rewardedVideo && rewardedVideo->IsLoaded(); }
    adsdk::AdRequest NewAdRequest() const { return {}; }
    AdmobManager* Admob() const;

    void RequestRewarded();
    // Shows the held ad as a show of the manager's current Reward.
    void Show();
    // Shows the held ad as that show, which it keeps until the ad is over; false (nothing
    // shown, nothing kept) without an ad ready.
    bool Show(const RewardedShow& show);
    void DestroyInstence();
    void SubscribeRewarded();
    void UnsubscribeRewarded();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const adsdk::AdError& error);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoRewarded(const adsdk::Reward& reward);
    // The network could not put the shown ad on screen.
    void HandleRewardBasedVideoFailedToShow(const adsdk::AdError& error);

private:
    std::vector<int> handlers_;
    RewardedShow showing_;    // the show of the ad on screen
    RewardedShow TakeShow();  // the ad's show is over: it is handed on once
};
