/*
 * Logs ads shown and the picks of conditional shows as AdmobManager's class-wide signals report
 * them, and counts both by kind in two maps. Apart from the signals, Update reads three re-request
 * delays from the manager found in the scene and has their changes logged. OnDestroy ends both
 * subscriptions and writes the two tallies, provided Start had run.
 */
#include "autoplay/AdsAutoplayLog.h"

#include "ads/AdmobManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Time.h"

namespace autoplay {

void AdsAutoplayLog::Start() {
    started_ = true;
    AdmobManager::OnAdShown.Subscribe(this, &AdsAutoplayLog::Shown);
    AdmobManager::OnConditionalShow.Subscribe(this, &AdsAutoplayLog::Picked);
}

void AdsAutoplayLog::Update() {
    // The manager comes with the first scene and stays; a search costs, so it is looked for now
    // and then.
    if (!manager_ && engine::Time::frameCount() % 60 == 0) manager_ = engine::FindObjectOfType<AdmobManager>();
    AdmobManager* manager = manager_.get();
    if (!manager) return;
    WatchDelay("interstitial", manager->InterstitialRequestTimer, interstitialDelay_);
    WatchDelay("rewarded", manager->RewardedRequestTimer, rewardedDelay_);
    WatchDelay("rewarded interstitial", manager->InterstitialRewardedRequestTimer, rewardedInterstitialDelay_);
}

// Compares with the value kept from the last look, where 0 stands for none yet: going from 0 to 10
// is silent, and from 10 to 20 logs 20 s.
void AdsAutoplayLog::WatchDelay(const char* kind, float now, float& seen) {
    if (now == seen) return;
    // The first look only takes the starting value.
    if (seen != 0.0f)
        engine::Debug::Log(std::string("Autoplay: the ") + kind + " re-request delay is now " +
                           std::to_string(static_cast<int>(now)) + " s");
    seen = now;
}

void AdsAutoplayLog::OnDestroy() {
    if (!started_) return;
    AdmobManager::OnAdShown.Unsubscribe(this, &AdsAutoplayLog::Shown);
    AdmobManager::OnConditionalShow.Unsubscribe(this, &AdsAutoplayLog::Picked);
    engine::Debug::Log("Autoplay: ads shown in this run: " + Tally(shown));
    engine::Debug::Log("Autoplay: conditional shows in this run: " + Tally(conditionalPicks));
}

void AdsAutoplayLog::Shown(std::string kind, std::string unit) {
    ++shown[kind];
    engine::Debug::Log("Autoplay: ad shown: " + kind + " (" + unit + ")");
}

void AdsAutoplayLog::Picked(std::string kind) {
    ++conditionalPicks[kind];
    engine::Debug::Log("Autoplay: the conditional ad show picked " + kind);
}

// The map is sorted by kind, so the order of the list does not depend on which ad came first; an
// empty map gives "none".
std::string AdsAutoplayLog::Tally(const std::map<std::string, int>& counts) {
    if (counts.empty()) return "none";
    std::string text;
    for (const auto& [kind, count] : counts) text += (text.empty() ? "" : ", ") + kind + " " + std::to_string(count);
    return text;
}

}  // namespace autoplay
