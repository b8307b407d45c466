#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/CustomReward.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
}

// Gives buttons that already exist in a scene an ad action each (interstitial, rewarded video,
// rewarded interstitial or the conditional show), from a list set per button.
class SceneButtonsManager : public engine::Component {
public:
    enum class AdsTypes { None = 0, Interstitial = 1, Rewarded = 2, RewardedInterstitial = 3, MixRewardedFirst = 4 };

    // Grants the reward of a rewarded button.
    struct AMReward {
        bool AddToPrefs = false;
        std::string PrefsKey;
        engine::Event<> OnRewarded;

        void OnUserRewarded(const CustomReward& reward);
    };

    struct SceneButtons {
        std::string id;
        engine::Ref<ui::Button> button;
        AdsTypes AdType = AdsTypes::None;
        CustomReward Reward;
        // Shared: the entry is copied into the click listener, and a press's grant must reach
        // the listeners set on this one.
        std::shared_ptr<AMReward> OnRewarded = std::make_shared<AMReward>();

        // A rewarded press grants its reward once: its listener on the manager goes after that
        // reward, or when the show ends without one.
        void ShowAd();
    };

    std::vector<SceneButtons> sceneButtons;
    std::string ss;

    void Start() override;
    void OnDisable() override;

    void GetSceneButtons();
    static std::string GetObjectPath(const engine::GameObject* obj);

private:
    void ListenForOneReward(const SceneButtons& entry);
    std::vector<std::uint64_t> clickListeners_;
    bool started_ = false;
};
