/*
 * Forwards test actions to the ads manager with fixed sample rewards and the "default" banner. The
 * rectangle banner is the one action with state: showing it stores a generated id in rectId, which
 * the destroy action then uses.
 */
#include "ads/DemoFunctions.h"

#include <random>

#include "ads/AdmobManager.h"

void DemoFunctions::ShowInterstitial() { AdmobManager::Instance()->ShowInterstitial(); }

void DemoFunctions::ShowRewarded() {
    AdmobManager::Instance()->ShowRewardBasedVideo(CustomReward(CustomReward::Rewards::Coins, 500));
}

void DemoFunctions::ShowInterstitialRewarded() {
    AdmobManager::Instance()->ShowRewardedInterstitial(CustomReward(CustomReward::Rewards::Money, 3500));
}

void DemoFunctions::ShowOpenApp() { AdmobManager::Instance()->ShowOpenApp(); }

void DemoFunctions::HideDefaultBanner() { AdmobManager::Instance()->HideBanner("default"); }

void DemoFunctions::ShowDefaultBanner() { AdmobManager::Instance()->ShowBanner("default"); }

void DemoFunctions::ShowRectBanner() {
    static std::mt19937 random{std::random_device{}()};
    // Both bounds are inclusive, so ids run from "RB5000" to "RB8999"; the static generator is
    // seeded once, on the first call.
    rectId = "RB" + std::to_string(std::uniform_int_distribution<int>(5000, 8999)(random));
    // Only test mode gives this made-up unit a real (test) banner.
    if (SecondInstence)
        AdmobManager::Instance()->ShowRectBanner("AdunitID", true, RectBannerSettings, SecondInstenceRect, rectId);
    else
        AdmobManager::Instance()->ShowRectBanner("AdunitID", true, RectBannerSettings, rectId);
}

void DemoFunctions::DestroyRectBanner() {
    // An empty id means no rectangle banner was shown, or the last one was already destroyed, so a
    // repeated call does nothing.
    if (rectId.empty()) return;
    AdmobManager::Instance()->DestroyRectBanner(rectId);
    rectId.clear();
}
