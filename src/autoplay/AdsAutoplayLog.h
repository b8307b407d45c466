#pragma once
#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Signal.h"

class AdmobManager;

namespace autoplay {

// The scripted player's account of the ads: a line for every ad that goes on screen and for what
// each conditional show picked (from the ads manager's class-wide signals), each change of the
// manager's re-request delays, and the tally of ads shown by kind when the run ends. It sits on
// the director and lives for the run.
class AdsAutoplayLog : public engine::Component {
public:
    std::map<std::string, int> shown;
    std::map<std::string, int> conditionalPicks;

    void Start() override;
    // Notes each change of the manager's re-request delays.
    void Update() override;
    void OnDestroy() override;

    // "interstitial 12, rewarded 3", by kind.
    static std::string Tally(const std::map<std::string, int>& counts);

private:
    void Shown(std::string kind, std::string unit);
    void Picked(std::string kind);
    void WatchDelay(const char* kind, float now, float& seen);
    bool started_ = false;
    float interstitialDelay_ = 0.0f;
    float rewardedDelay_ = 0.0f;
    float rewardedInterstitialDelay_ = 0.0f;
    engine::Ref<AdmobManager> manager_;
};

}  // namespace autoplay
