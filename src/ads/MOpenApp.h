#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/AppOpenAd.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class AdmobManager;

// One app-open unit: the full-screen ad of the game's start (the first one delivered) and of
// every return from the background. A delivered ad of a main unit that fails to present hands
// over to its first alternate.
class MOpenApp : public engine::Component {
public:
    struct AlternateClass {
        std::string ID = "ALTOPAA19";
        std::string AdUnitID = "Undefined";
        engine::Ref<MOpenApp> instence;
        bool Loaded = false;
    };

    std::string ID = "RWINT1";
    std::string AdUnitID = "Undefined";
    std::shared_ptr<adsdk::AppOpenAd> appOpen;
    static constexpr const char* TestID = "ca-app-pub-3940256099942544/3419835294";
    bool OpenAppCached = false;
    bool MultipleAlternates = false;
    std::vector<AlternateClass> Alternates;
    bool AlternatesCreated = false;
    bool isAlternate = false;
    engine::Event<> OnFailedToLoad;
    engine::Event<> OnLoaded;
    int currentAlternate = 0;
    bool isMainLoaded = false;

    bool IsLoaded() const { return appOpen && OpenAppCached; }
    bool ShowSecondInstenceSettings() const { return MultipleAlternates; }
    adsdk::AdRequest NewAdRequest() const { return {}; }
    AdmobManager* Admob() const;

    void ShowOpenApp();
    void RequestOpenApp();
    void RequestAlternate();
    void DestroyAlternates();
    void DestroyInstence();
    void SubscribeOpenApp();
    void UnsubscribeOpenApp();
    void OnAlternateLoaded();
    void OnAlternateFailed();
    engine::Routine CreateAlternates();

    void HandleAdDidDismissOpenApp();
    void HandleAdFailedToPresentOpenApp(const adsdk::AdError& error);
    void HandleAdDidPresentOpenApp() {}

private:
    void LoadCompleted(std::shared_ptr<adsdk::AppOpenAd> ad, std::optional<adsdk::AdError> error);
    std::vector<int> handlers_;
};
