#pragma once
#include <memory>
#include <string>

#include "ads/CustomReward.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/rewardvideo/ShowListener.h"

// The trigger behind a "watch an ad for a reward" button: shows the best rewarded ad there is
// and, when a reward equal to its own is reported while it is enabled, adds the amount to the
// counter stored under PrefsKey and raises OnRewarded.
class GetRewards : public engine::Component {
public:
    engine::Ref<engine::GameObject> Notification;  // shown when no rewarded ad is ready
    bool AddToPrefs = false;
    std::string PrefsKey;
    CustomReward Reward;
    engine::Event<> OnRewarded;

    GetRewards();
    ~GetRewards() override;

    void OnEnable() override;
    void OnDisable() override;

    void ShowRewardedAd();
    void OnUserRewarded(CustomReward::Rewards rewartType, double rewardAmount);

    // The rewarded-video network's show listener (reached on the main loop).
    void OnShowStart(const std::string&) {}
    void OnShowClick(const std::string&) {}
    void OnShowFailure(const std::string&, rewardvideo::ShowError, const std::string&) {}
    // Skipped, completed or unknown: the reward is granted all the same.
    void OnShowComplete(const std::string& placementId, rewardvideo::ShowCompletionState state);

    // The whole number a reward amount adds to a stored counter: rounded to the nearest, and
    // kept within the int range.
    static int WholeAmount(double amount);

private:
    std::shared_ptr<rewardvideo::ShowListener> VideoListener();

    static inline size_t triggers_ = 0;  // that exist: each may subscribe to the rewards at once
};
