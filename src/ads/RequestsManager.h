#pragma once
#include <string>

#include "ads/RewardedShow.h"
#include "platform/engine/Component.h"

class AdmobManager;

// The re-request scheduler of the ads manager: hears the units' loads, failures, closes and
// rewards, asks again at once or after the manager's delays, and grows those delays by 30 s with
// each timed retry (a load of an interstitial or rewarded interstitial puts its delay back to
// 30 s; the rewarded video's delay only grows). Delays run on scaled game time; a timed retry
// already pending is never cancelled by a later one.
class RequestsManager : public engine::Component {
public:
    static constexpr float kStep = 30.0f;

    void ReRequestINT();
    void RRINT();
    void HandleInterstitialLoaded(const std::string& ID, bool alternate);
    void HandleInterstitialFailedToLoad(const std::string& ID, bool alternate);
    void HandleInterstitialClosed(const std::string& ID, bool alternate);

    void ReRequestRW();
    void RRRW();
    void RewardBasedVideoLoaded() {}
    void RewardBasedVideoFailedToLoad();
    void RewardBasedVideoClosed();
    void RewardBasedVideoRewarded(const RewardedShow& show);

    void ReRequestINTRW();
    void RRINTRW();
    void RewardedInterstitialLoaded(const std::string& ID, bool alternate);
    void RewardedInterstitialFailedToLoad(const std::string& ID, bool alternate);
    void RewardedInterstitialDidDismiss(const std::string& ID, bool alternate, const RewardedShow& show);

private:
    AdmobManager* Admob() const;
};
