#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class AdmobManager;

// One interstitial unit. A main unit that fails hands over to its alternates one after another;
// once all of them have failed the main units are asked again after the scheduler's growing delay.
class MInterstitial : public engine::Component {
public:
    struct AlternateClass {
        std::string ID = "ALTBA19";
        std::string AdUnitID = "Undefined";
        // Empty until CreateAlternates has made the unit.
        engine::Ref<MInterstitial> instence;
        bool Loaded = false;
    };

    std::string ID = "INTR1";
    std::string AdUnitID = "Undefined";
    // Turned off on created alternates, so they do not create alternates of their own.
    bool MultipleAlternates = false;
    std::vector<AlternateClass> Alternates;
    bool isAlternate = false;
    bool AlternatesCreated = false;
    engine::Event<> OnFailedToLoad;
    engine::Event<> OnLoaded;
    std::unique_ptr<adsdk::InterstitialAd> interstitial;
    static constexpr const char* InterstitialID = "ca-app-pub-3940256099942544/1033173712";
    int currentAlternate = 0;
    // While true, a failing alternate is recorded but no other is asked for.
    bool isMainLoaded = false;

    bool IsLoaded() const { return interstitial && interstitial->IsLoaded(); }
    bool ShowSecondInstenceSettings() const { return MultipleAlternates; }
    adsdk::AdRequest NewAdRequest() const { return {}; }
    AdmobManager* Admob() const;

    void RequestInterstitial();
    void Show();
    void RequestAlternate();
    void OnAlternateLoaded();
    void OnAlternateFailed();
    void DestroyAlternates();
    void DestroyInstence();
    void SubscribeInterstitial();
    void UnsubscribeInterstitial();
    engine::Routine CreateAlternates();

    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const adsdk::AdError& error);
    void HandleInterstitialClosed();
    // The network could not put the shown ad on screen.
    void HandleInterstitialFailedToShow(const adsdk::AdError& error);

    void OnDestroy() override { DestroyInstence(); }

private:
    // Remembers a request made between starting CreateAlternates and the units existing.
    bool alternateWanted_ = false;
    // Subscription ids for the current ad: three while subscribed, otherwise none.
    std::vector<int> handlers_;
};
