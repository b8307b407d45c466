/*
 * Takes an app-open ad through request, delivery, display and replacement. RequestOpenApp starts
 * an asynchronous load, LoadCompleted stores the result and hooks its events, and a dismissal or a
 * failed presentation leads to the next request. appOpen, OpenAppCached and handlers_ are the
 * state these steps share. A unit with MultipleAlternates also creates substitute units and turns
 * to one of them when its own ad cannot be presented.
 */
#include "ads/MOpenApp.h"

#include "ads/AdUnitId.h"
#include "ads/AdmobManager.h"
#include "ads/AlternateUnits.h"

AdmobManager* MOpenApp::Admob() const { return AdmobManager::Instance(); }

void MOpenApp::ShowOpenApp() {
    // A shown ad stays held until the next one arrives; it cannot be shown twice.
    if (!appOpen || appOpen->WasShown() || appOpen->IsDestroyed()) return;
    AdmobManager::OnAdShown.Raise("app open", ID);
    appOpen->Show();
}

void MOpenApp::RequestOpenApp() {
    std::optional<std::string> id = AdUnitId::Resolve(AdUnitID, TestID, ID);
    if (!id) return;
    // The held ad's handlers must go before its successor's ids overwrite handlers_; the old ids
    // would then be lost and could not be removed.
    if (OpenAppCached) UnsubscribeOpenApp();
    // The load may finish after this component is gone, so the callback holds a Ref and tests it
    // before use.
    engine::Ref<MOpenApp> self = this;
    adsdk::AppOpenAd::Load(*id, adsdk::ScreenOrientation::LandscapeLeft, NewAdRequest(),
                           [self](std::shared_ptr<adsdk::AppOpenAd> ad, std::optional<adsdk::AdError> error) {
                               if (self) self->LoadCompleted(std::move(ad), std::move(error));
                           });
    if (MultipleAlternates && !AlternatesCreated) {
        // Set before the routine starts, because CreateAlternates waits 1.5 s and a second request
        // in that time must not build the units twice.
        AlternatesCreated = true;
        StartRoutine(CreateAlternates());
    }
}

void MOpenApp::LoadCompleted(std::shared_ptr<adsdk::AppOpenAd> ad, std::optional<adsdk::AdError> error) {
    if (error || !ad) return;
    appOpen = std::move(ad);
    OpenAppCached = true;
    SubscribeOpenApp();
    if (MultipleAlternates) DestroyAlternates();
    AdmobManager* manager = Admob();
    if (manager->ShowOpenAppOnStart) {
        // Cleared before the show, so only the first delivered ad appears by itself and later ones
        // wait for ShowOpenApp.
        manager->ShowOpenAppOnStart = false;
        AdmobManager::OnAdShown.Raise("app open", ID);
        appOpen->Show();
    }
}

void MOpenApp::SubscribeOpenApp() {
    // The order is fixed: UnsubscribeOpenApp removes by position, 0 for Dismissed, 1 for Presented
    // and 2 for FailedToPresent.
    handlers_ = {appOpen->Dismissed.Add([this] { HandleAdDidDismissOpenApp(); }),
                 appOpen->Presented.Add([this] { HandleAdDidPresentOpenApp(); }),
                 appOpen->FailedToPresent.Add(this, &MOpenApp::HandleAdFailedToPresentOpenApp)};
}

void MOpenApp::UnsubscribeOpenApp() {
    if (!appOpen || handlers_.size() != 3) return;
    appOpen->Dismissed.Remove(handlers_[0]);
    appOpen->Presented.Remove(handlers_[1]);
    appOpen->FailedToPresent.Remove(handlers_[2]);
    handlers_.clear();
}

void MOpenApp::HandleAdDidDismissOpenApp() {
    if (isAlternate) return;
    // RequestOpenApp has to run while OpenAppCached is still true, or it would leave the dismissed
    // ad's handlers attached.
    RequestOpenApp();
    OpenAppCached = false;
}

void MOpenApp::HandleAdFailedToPresentOpenApp(const adsdk::AdError&) {
    if (!MultipleAlternates) {
        RequestOpenApp();
        return;
    }
    UnsubscribeOpenApp();
    appOpen.reset();
    OpenAppCached = false;
    RequestAlternate();
}

engine::Routine MOpenApp::CreateAlternates() {
    co_await engine::WaitForSeconds(1.5f);
    for (std::size_t n = 1; n <= Alternates.size(); ++n) {
        AlternateClass& entry = Alternates[n - 1];
        // With ID "RWINT1" the first two names are "RWINT1altoa1" and "RWINT1altoa2".
        // DestroyAlternates rebuilds these names to find the units, so both places must change
        // together.
        const std::string name = ID + "altoa" + std::to_string(n);
        MOpenApp* unit = AlternateUnits::Make(name, Admob()->OpenAppADS, false);
        unit->AdUnitID = entry.AdUnitID;
        entry.instence = unit;
        entry.ID = name;
        entry.Loaded = false;
        unit->OnFailedToLoad.AddListener(this, &MOpenApp::OnAlternateFailed);
        unit->OnLoaded.AddListener(this, &MOpenApp::OnAlternateLoaded);
    }
}

void MOpenApp::RequestAlternate() {
    if (!AlternateUnits::InRange(*this)) return;
    if (MOpenApp* unit = Alternates[currentAlternate].instence.get()) unit->RequestOpenApp();
}

void MOpenApp::OnAlternateLoaded() { AlternateUnits::Mark(*this, &AlternateClass::Loaded, true); }

void MOpenApp::OnAlternateFailed() { AlternateUnits::Mark(*this, &AlternateClass::Loaded, false); }

void MOpenApp::DestroyAlternates() {
    const auto& units = Admob()->OpenAppADS;
    for (std::size_t i = 0; i < Alternates.size(); ++i) {
        const std::string name = ID + "altoa" + std::to_string(i + 1);
        for (const auto& unit : units) {
            if (!unit || unit->ID != name) continue;
            unit->UnsubscribeOpenApp();
            unit->appOpen.reset();
            unit->OpenAppCached = false;
        }
    }
}

void MOpenApp::DestroyInstence() {
    UnsubscribeOpenApp();
    appOpen.reset();
    OpenAppCached = false;
}
