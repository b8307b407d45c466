/*
 * Connects scene buttons to ads and pays out the reward a button promises. Start gives each
 * present button a click listener that calls ShowAd on its entry. For the two plain rewarded
 * types, ShowAd keeps the id of the show it started and waits for the manager to announce that
 * this show is over. OnDisable takes the click listeners off again.
 */
#include "ads/SceneButtonsManager.h"

#include <memory>

#include "ads/AdmobManager.h"
#include "ads/GetRewards.h"
#include "core/PrefsStore.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"

void SceneButtonsManager::AMReward::OnUserRewarded(const CustomReward& reward) {
    OnRewarded.Invoke();
    if (AddToPrefs) PrefsStore::SetIntAdd(PrefsKey, GetRewards::WholeAmount(reward.RewardAmount));
}

// The waiting listener copies the grant and the reward instead of pointing at this entry, which
// GetSceneButtons may replace while the ad is on screen.
void SceneButtonsManager::SceneButtons::ShowAd() {
    AdmobManager* manager = AdmobManager::Instance();
    // One press, one grant: the listener waits for the end of the show this press put on screen
    // (and only that one: another show, refused or not, leaves it waiting) and then goes.
    auto grantOnce = [manager, grant = OnRewarded, reward = Reward](std::uint64_t show) {
        if (show == 0) return;  // nothing went on screen
        // The id is known only after AddListener returns, yet the listener needs it to remove
        // itself, so both share this slot.
        auto listener = std::make_shared<engine::Event<std::uint64_t, bool>::ListenerId>(0);
        const engine::Ref<AdmobManager> owner = manager;
        *listener = manager->onRewardedShowOver.AddListener(
            [owner, listener, show, grant, reward](std::uint64_t over, bool rewarded) {
                if (over != show) return;
                if (owner) owner->onRewardedShowOver.RemoveListener(*listener);
                if (rewarded) grant->OnUserRewarded(reward);
            });
    };
    switch (AdType) {
        case AdsTypes::None: break;
        case AdsTypes::Interstitial: manager->ShowInterstitial(); break;
        case AdsTypes::Rewarded: grantOnce(manager->ShowRewardBasedVideo(Reward)); break;
        case AdsTypes::RewardedInterstitial: grantOnce(manager->ShowRewardedInterstitial(Reward)); break;
        case AdsTypes::MixRewardedFirst: manager->ShowRewardConditional(); break;
    }
}

void SceneButtonsManager::Start() {
    started_ = true;
    clickListeners_.clear();
    for (std::size_t i = 0; i < sceneButtons.size(); ++i) {
        ui::Button* button = sceneButtons[i].button.get();
        if (!button) {
            // A filler for a missing button: OnDisable pairs the two lists by index, and skipping
            // the entry would shift all later ids.
            clickListeners_.push_back(0);
            continue;
        }
        engine::Ref<SceneButtonsManager> self = this;
        // Captures the index, checked on every click, because a reference into sceneButtons would
        // dangle once the list is rebuilt.
        clickListeners_.push_back(button->onClick.AddListener([self, i] {
            if (self && i < self->sceneButtons.size()) self->sceneButtons[i].ShowAd();
        }));
    }
}

void SceneButtonsManager::OnDisable() {
    if (!started_) return;
    for (std::size_t i = 0; i < sceneButtons.size() && i < clickListeners_.size(); ++i)
        if (ui::Button* button = sceneButtons[i].button.get()) button->onClick.RemoveListener(clickListeners_[i]);
    clickListeners_.clear();
}

// Walks from the object up to the root, putting each parent in front: "Play" under "Menu" gives
// "PATH=Menu->Play".
std::string SceneButtonsManager::GetObjectPath(const engine::GameObject* obj) {
    if (!obj) return "PATH=";
    std::string s = "->" + obj->name();
    for (engine::Transform* parent = obj->transform()->parent(); parent; parent = parent->parent())
        s = "->" + parent->gameObject()->name() + s;
    // Strips every leading '-' and '>', not just one arrow, so a root named "-Ad" appears as "Ad".
    const std::size_t first = s.find_first_not_of("->");
    s = first == std::string::npos ? std::string() : s.substr(first);
    return "PATH=" + s;
}

// Replaces the whole list with entries that carry only button and id; ad types and rewards set on
// earlier entries are not carried over.
void SceneButtonsManager::GetSceneButtons() {
    std::vector<SceneButtons> found;
    for (ui::Button* button : engine::FindObjectsOfType<ui::Button>(true)) {
        SceneButtons entry;
        entry.button = button;
        entry.id = GetObjectPath(button->gameObject());
        found.push_back(std::move(entry));
    }
    sceneButtons = std::move(found);
}
