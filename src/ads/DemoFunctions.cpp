/*
 * Drives the ads manager with fixed sample values, such as 500 Coins or 3500 Money. The rectangle
 * banner is the one part with state: showing it stores a new rectId, and destroying it uses that
 * id and clears it.
 */
#include "ads/DemoFunctions.h"

#include "ads/AdmobManager.h"
#include "platform/rng/Streams.h"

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
    // The id is the prefix plus a drawn number, such as "RB5123", and is kept because
    // DestroyRectBanner() must name the same banner later.
    rectId = "RB" + std::to_string(rng::Streams::Named("demo functions").Range(5000, 8999));
    // Only test mode gives this made-up unit a real (test) banner.
    if (SecondInstence)
        AdmobManager::Instance()->ShowRectBanner("AdunitID", true, RectBannerSettings, SecondInstenceRect, rectId);
    else
        AdmobManager::Instance()->ShowRectBanner("AdunitID", true, RectBannerSettings, rectId);
}

void DemoFunctions::DestroyRectBanner() {
    if (rectId.empty()) return;
    AdmobManager::Instance()->DestroyRectBanner(rectId);
    rectId.clear();
}
