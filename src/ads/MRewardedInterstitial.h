#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/RewardedShow.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/RewardedInterstitialAd.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class AdmobManager;

// One rewarded-interstitial unit: its ad is delivered by the load's completion and grants the
// reward of the show it was shown for when dismissed. A delivered ad of the main unit that fails to present
// hands over to the alternates in turn; after the last, the main units are asked again after
// the scheduler's growing delay.
class MRewardedInterstitial : public engine::Component {
public:
    struct AlternateClass {
        std::string ID = "ALTRWINT19";
        std::string AdUnitID = "Undefined";
        engine::Ref<MRewardedInterstitial> instence;
        bool Loaded = false;
    };

    std::string ID = "RWINT1";
    std::string AdUnitID = "Undefined";
    bool MultipleAlternates = false;
    std::vector<AlternateClass> Alternates;
    bool AlternatesCreated = false;
    bool isAlternate = false;
    engine::Event<> OnFailedToLoad;
    engine::Event<> OnFailedToLoadAlt;
    engine::Event<> OnLoaded;
    engine::Event<> OnLoadedAlt;
    std::shared_ptr<adsdk::RewardedInterstitialAd> rewardedInterstitial;
    bool rewardedInterstitialCached = false;
    static constexpr const char* TestID = "ca-app-pub-3940256099942544/5354046379";
    int currentAlternate = 0;
    bool isMainLoaded = false;

    // An ad is held that has not been shown yet: a shown one stays held until the next arrives,
    // but cannot be shown again.
    bool IsLoaded() const {
        return rewardedInterstitial && !rewardedInterstitial->WasShown() && !rewardedInterstitial->IsDestroyed();
    }
    bool ShowSecondInstenceSettings() const { return MultipleAlternates; }
    adsdk::AdRequest NewAdRequest() const { return {}; }
    AdmobManager* Admob() const;

    void RequestRewardedInterstitial();
    // Shows the held ad as a show of the manager's current Reward.
    void Show();
    // Shows the held ad as that show, which it keeps until the ad is over; false (nothing
    // shown, nothing kept) without an ad ready.
    bool Show(const RewardedShow& show);
    void RequestAlternate();
    void OnAlternateLoaded();
    void OnAlternateFailed();
    void DestroyAlternates();
    void DestroyInstence();
    void SubscribeRewardedInterstitial();
    void UnsubscribeRewardedInterstitial();
    engine::Routine CreateAlternates();

    void HandleAdFailedToPresent(const adsdk::AdError& error);
    void HandleAdDidPresent() {}
    void HandleAdDidDismiss();
    void HandlePaidEvent(const adsdk::AdValue&) {}

    void OnDestroy() override { DestroyInstence(); }

private:
    bool alternateWanted_ = false;
    RewardedShow showing_;    // the show of the ad on screen
    RewardedShow TakeShow();  // the ad's show is over: it is handed on once
    void LoadCompleted(std::shared_ptr<adsdk::RewardedInterstitialAd> ad, std::optional<adsdk::AdError> error);
    std::vector<int> handlers_;
};
