#pragma once
#include "platform/adsdk/AdPosition.h"

// Size, place and load delay of one banner unit or rectangle banner.
struct BannerSettings {
    // The sizes a banner unit may ask for (the numbers are what content and saved scenes use).
    enum class BannerAdType {
        SmartBanner = 0,
        Universal_Banner_320x50 = 1,
        Tablets_IAB_MRect_300x250 = 2,
        Tablets_IAB_Banner_468x60 = 3,
        Tablets_IAB_LeaderBoard_728x90 = 4,
    };

    BannerAdType AdType = BannerAdType::SmartBanner;
    // true: at (ManualX, ManualY); false: at BannerPosition.
    bool UseNumerical = false;
    int ManualX = 0;
    int ManualY = 0;
    adsdk::AdPosition BannerPosition = adsdk::AdPosition::Top;
    // Seconds between making the banner view and loading it.
    float Delay = 5.0f;
};
