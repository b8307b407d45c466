#pragma once
#include <string>

#include "ads/BannerSettings.h"
#include "ads/MBanner.h"
#include "platform/engine/Component.h"

// The rectangle banner of one screen: asks the manager for it when the screen shows and takes it
// away when the screen goes (or, time-based, after a fixed time).
class RectManager : public engine::Component {
public:
    std::string ID = "leftbnr";
    std::string AdunitID = "Undefined";
    bool isTimeBased = false;
    float TimeDelay = 5.0f;
    bool hide = false;
    BannerSettings Settings;
    bool SecondInstence = false;
    MBanner::AlternateClass Alternate;

    // Real seconds after the application starts during which a banner waits a moment, so the
    // start-up's own banners are asked for first.
    static constexpr float kStartUpSeconds = 6.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Init();
    void SetSecondInstence();
    void DestroyRect();
};
