/*
 * Picks a rewarded ad on request and pays out when a reward is reported. Two paths meet in
 * OnUserRewarded(): the manager's static signal, heard between OnEnable() and OnDisable(), and the
 * video network's listener, whose completion report calls it directly.
 */
#include "ads/GetRewards.h"

#include <cmath>
#include <limits>

#include "ads/AdmobManager.h"
#include "ads/MRewarded.h"
#include "ads/MRewardedInterstitial.h"
#include "core/PrefsStore.h"
#include "platform/rewardvideo/Advertisement.h"

namespace {

// Forwards the network's reports to the trigger while it exists.
class TriggerListener final : public rewardvideo::ShowListener {
public:
    // The listener is handed out as a shared pointer and can outlive the trigger, hence the test
    // of the Ref before each forward.
    explicit TriggerListener(engine::Ref<GetRewards> trigger) : trigger_(std::move(trigger)) {}
    void OnShowStart(const std::string& placementId) override {
        if (trigger_) trigger_->OnShowStart(placementId);
    }
    void OnShowClick(const std::string& placementId) override {
        if (trigger_) trigger_->OnShowClick(placementId);
    }
    void OnShowFailure(const std::string& placementId, rewardvideo::ShowError error,
                       const std::string& message) override {
        if (trigger_) trigger_->OnShowFailure(placementId, error, message);
    }
    void OnShowComplete(const std::string& placementId, rewardvideo::ShowCompletionState state) override {
        if (trigger_) trigger_->OnShowComplete(placementId, state);
    }

private:
    engine::Ref<GetRewards> trigger_;
};

}  // namespace

// Room in the rewards' handler list for every trigger there is beside the handlers it has, made
// as the scene is built: a trigger subscribes whenever its button shows (the out-of-fuel screen
// mid-drive), and then takes nothing from the heap.
GetRewards::GetRewards() {
    // The increment comes first so that this trigger counts itself: with 3 handlers and one
    // earlier trigger, room is made for 3 + 2 = 5. Triggers already subscribed are counted twice,
    // which only leaves spare room.
    AdmobManager::OnUserRewarded.Reserve(AdmobManager::OnUserRewarded.HandlerCount() + ++triggers_);
}

GetRewards::~GetRewards() { --triggers_; }

void GetRewards::OnEnable() { AdmobManager::OnUserRewarded.Subscribe(this, &GetRewards::OnUserRewarded); }

void GetRewards::OnDisable() { AdmobManager::OnUserRewarded.Unsubscribe(this, &GetRewards::OnUserRewarded); }

std::shared_ptr<rewardvideo::ShowListener> GetRewards::VideoListener() {
    return std::make_shared<TriggerListener>(engine::Ref<GetRewards>(this));
}

void GetRewards::ShowRewardedAd() {
    AdmobManager* manager = AdmobManager::Instance();
    // Only the first rewarded interstitial is considered; an empty list gives null and the choice
    // moves on to the video network.
    MRewardedInterstitial* first =
        manager->RewardedInterstitialADS.empty() ? nullptr : manager->RewardedInterstitialADS[0].get();
    if (manager->RewardedADS && manager->RewardedADS->IsLoaded()) {
        manager->ShowRewardBasedVideo(Reward);
    } else if (first && first->IsLoaded()) {
        manager->ShowRewardedInterstitial(Reward);
    } else if (rewardvideo::Advertisement::IsReady()) {
        // The network is called directly here rather than through a manager show, so this branch
        // raises the report itself.
        AdmobManager::OnAdShown.Raise("rewarded video network", manager->rewardVideoPlacement);
        rewardvideo::Advertisement::Show(manager->rewardVideoPlacement, VideoListener());
    } else if (Notification) {
        Notification->SetActive(true);
    }
}

void GetRewards::OnUserRewarded(CustomReward::Rewards rewartType, double rewardAmount) {
    // The signal goes out to all subscribed triggers, so kind and amount must both match: a
    // trigger for 500 Coins ignores 500 Money and 250 Coins.
    if (rewartType != Reward.rewardType || rewardAmount != Reward.RewardAmount) return;
    // The counter is written before the event, so an OnRewarded handler that reads it finds the
    // new total.
    if (AddToPrefs) PrefsStore::SetIntAdd(PrefsKey, WholeAmount(rewardAmount));
    OnRewarded.Invoke();
}

void GetRewards::OnShowComplete(const std::string&, rewardvideo::ShowCompletionState) {
    // Passing the trigger's own reward satisfies the match test, and this path needs no
    // subscription, so it also pays while the trigger is disabled.
    OnUserRewarded(Reward.rewardType, Reward.RewardAmount);
}

int GetRewards::WholeAmount(double amount) {
    if (!std::isfinite(amount)) return 0;
    const double rounded = std::round(amount);
    // Clamping comes before the cast because converting an out-of-range double to int is
    // undefined: 2.5 gives 3, 3e9 gives the int maximum.
    if (rounded >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (rounded <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}
