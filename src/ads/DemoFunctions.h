/*
 * Keeps the rectangle banner's inputs and its current id beside the actions that use them.
 */
#pragma once
#include <string>

#include "ads/BannerSettings.h"
#include "ads/MBanner.h"
#include "platform/engine/Component.h"

// One action per ad operation, for the ads test screen.
class DemoFunctions : public engine::Component {
public:
    BannerSettings RectBannerSettings;
    // Picks the ShowRectBanner overload that also receives SecondInstenceRect.
    bool SecondInstence = false;
    MBanner::AlternateClass SecondInstenceRect;
    std::string rectId;

    void ShowInterstitial();
    void ShowRewarded();
    void ShowInterstitialRewarded();
    void ShowOpenApp();
    void HideDefaultBanner();
    void ShowDefaultBanner();
    void ShowRectBanner();
    void DestroyRectBanner();
};
