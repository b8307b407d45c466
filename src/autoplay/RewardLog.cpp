/*
 * Attaches a log line, followed by the caller's callback, to the reward event behind a button.
 * Watch tries the GetRewards on the button itself, then the entries of the scene's
 * SceneButtonsManagers; the first match gets the listener, and without a match nothing is
 * attached.
 */
#include "autoplay/RewardLog.h"

#include "ads/CustomReward.h"
#include "ads/GetRewards.h"
#include "ads/SceneButtonsManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/ui/Button.h"

namespace autoplay {

namespace {

std::function<void()> Grant(const std::string& name, const CustomReward& reward, std::function<void()> granted) {
    // The text is built once, when the listener is made, so a later change to the reward does not
    // show in it.
    const std::string line = "Autoplay: reward granted by " + name + ": " +
                             CustomReward::AmountText(reward.RewardAmount) + " " +
                             CustomReward::Name(reward.rewardType);
    return [line, granted = std::move(granted)] {
        engine::Debug::Log(line);
        if (granted) granted();
    };
}

}  // namespace

void RewardLog::Watch(const engine::Ref<ui::Button>& button, const std::string& name, std::function<void()> granted) {
    if (!button) return;
    if (GetRewards* trigger = button->GetComponent<GetRewards>()) {
        trigger->OnRewarded.AddListener(Grant(name, trigger->Reward, std::move(granted)));
        return;
    }
    for (SceneButtonsManager* manager : engine::FindObjectsOfType<SceneButtonsManager>(true))
        for (SceneButtonsManager::SceneButtons& entry : manager->sceneButtons)
            if (entry.button == button.get() && entry.OnRewarded) {
                // `granted` is moved into this listener, so the search has to end here.
                entry.OnRewarded->OnRewarded.AddListener(Grant(name, entry.Reward, std::move(granted)));
                return;
            }
}

}  // namespace autoplay
