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

namespace {

// The listeners of one rewarded press on the manager's two event lists; whichever fires first
// takes both away.
struct OnePress {
    engine::Ref<AdmobManager> manager;
    engine::Event<>::ListenerId reward = 0;
    engine::Event<>::ListenerId ended = 0;

    void Drop() const {
        if (!manager) return;
        manager->onUserRewarded.RemoveListener(reward);
        manager->onRewardedShowEnded.RemoveListener(ended);
    }
};

}  // namespace

void SceneButtonsManager::SceneButtons::ShowAd() {
    AdmobManager* manager = AdmobManager::Instance();
    auto listenOnce = [&] {
        auto press = std::make_shared<OnePress>();
        press->manager = manager;
        std::shared_ptr<AMReward> grant = OnRewarded;
        const CustomReward reward = Reward;
        press->reward = manager->onUserRewarded.AddListener([press, grant, reward] {
            press->Drop();
            grant->OnUserRewarded(reward);
        });
        press->ended = manager->onRewardedShowEnded.AddListener([press] { press->Drop(); });
    };
    switch (AdType) {
        case AdsTypes::None: break;
        case AdsTypes::Interstitial: manager->ShowInterstitial(); break;
        case AdsTypes::Rewarded:
            listenOnce();
            manager->ShowRewardBasedVideo(Reward);
            break;
        case AdsTypes::RewardedInterstitial:
            listenOnce();
            manager->ShowRewardedInterstitial(Reward);
            break;
        case AdsTypes::MixRewardedFirst: manager->ShowRewardConditional(); break;
    }
}

void SceneButtonsManager::Start() {
    started_ = true;
    clickListeners_.clear();
    for (std::size_t i = 0; i < sceneButtons.size(); ++i) {
        ui::Button* button = sceneButtons[i].button.get();
        if (!button) {
            clickListeners_.push_back(0);
            continue;
        }
        engine::Ref<SceneButtonsManager> self = this;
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

std::string SceneButtonsManager::GetObjectPath(const engine::GameObject* obj) {
    if (!obj) return "PATH=";
    std::string s = "->" + obj->name();
    for (engine::Transform* parent = obj->transform()->parent(); parent; parent = parent->parent())
        s = "->" + parent->gameObject()->name() + s;
    const std::size_t first = s.find_first_not_of("->");
    s = first == std::string::npos ? std::string() : s.substr(first);
    return "PATH=" + s;
}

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
