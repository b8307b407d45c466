#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/BannerSettings.h"
#include "platform/adsdk/AdError.h"
#include "platform/adsdk/AdSize.h"
#include "platform/adsdk/BannerView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class AdmobManager;

// One banner unit: makes its banner view at a size and place, loads it after its delay, and
// shows, hides or destroys it when asked. A main unit carries alternates that are tried in turn
// while it fails. Of the views of one main unit only the newest loaded one stays on screen.
class MBanner : public engine::Component {
public:
    struct AlternateClass {
        std::string ID = "ALTBA19";
        std::string AdUnitID = "Undefined";
        engine::Ref<MBanner> instence;
        bool UseMainAdSettings = true;
        BannerSettings bannerSetting;
        bool BannerLoaded = false;
    };

    std::string ID = "BA1";
    std::string AdUnitID = "Undefined";
    BannerSettings Settings;
    bool MultipleAlternates = false;
    std::vector<AlternateClass> Alternates;
    bool isAlternate = false;
    std::unique_ptr<adsdk::BannerView> bannerInstance;
    static constexpr const char* BannerID = "ca-app-pub-3940256099942544/6300978111";
    bool TestMode = false;
    bool AlternatesCreated = false;
    bool HideByDefault = false;
    bool RequestAfterFailed = false;
    engine::Event<> OnBannerLoaded;
    engine::Event<> OnBannerFailedToLoad;
    int currentAlternate = 0;
    bool isMainLoaded = false;

    void RequestBanner(bool testMode);
    void LoadAd();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void RequestAlternate();
    void OnAlternateLoaded();
    void OnAlternateFailed();
    void DestroyAlternates();
    engine::Routine CreateAlternates();
    bool ShowSecondInstenceSettings() const { return MultipleAlternates; }
    AdmobManager* Admob() const;

    void OnAdLoaded();
    void OnAdFailedToLoad(const adsdk::AdError& error);
    void OnAdOpening() {}
    void OnAdClosed() {}

    void OnDestroy() override;

    // The size a banner of this kind asks for; unknown kinds get the standard 320x50.
    static adsdk::AdSize SizeFor(BannerSettings::BannerAdType type);

private:
    bool alternateWanted_ = false;
    void DestroyOwnView();
};
