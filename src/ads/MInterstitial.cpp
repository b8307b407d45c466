/*
 * Loads and shows one interstitial ad at a time and, for a main unit, runs the chain of alternates
 * that stands in when it fails. RequestInterstitial builds a fresh ad object and hooks four
 * handlers to it; these report to the scheduler, and an alternate also raises its own events,
 * which its main unit listens to. The main unit's OnAlternateFailed then moves currentAlternate
 * on, or ends the round with a delayed retry.
 */
#include "ads/MInterstitial.h"

#include "ads/AdUnitId.h"
#include "ads/AdmobManager.h"
#include "ads/AlternateUnits.h"
#include "ads/RequestsManager.h"

AdmobManager* MInterstitial::Admob() const { return AdmobManager::Instance(); }

void MInterstitial::RequestInterstitial() {
    std::optional<std::string> id = AdUnitId::Resolve(AdUnitID, InterstitialID, ID);
    if (!id) return;
    // The ids in handlers_ belong to the old ad, and subscribing to the new one overwrites them,
    // so the old ad is detached first.
    if (interstitial) UnsubscribeInterstitial();
    interstitial = std::make_unique<adsdk::InterstitialAd>(*id);
    SubscribeInterstitial();
    interstitial->LoadAd(NewAdRequest());
    if (MultipleAlternates && !AlternatesCreated) {
        // Set before the routine starts, so a second request cannot create the alternates twice.
        // It means "started", not "finished", and RequestAlternate relies on that.
        AlternatesCreated = true;
        StartRoutine(CreateAlternates());
    }
}

void MInterstitial::SubscribeInterstitial() {
    // The order matters: UnsubscribeInterstitial removes each id by its position here.
    handlers_ = {interstitial->Loaded.Add([this] { HandleInterstitialLoaded(); }),
                 interstitial->FailedToLoad.Add(this, &MInterstitial::HandleInterstitialFailedToLoad),
                 interstitial->Closed.Add([this] { HandleInterstitialClosed(); }),
                 interstitial->FailedToShow.Add(this, &MInterstitial::HandleInterstitialFailedToShow)};
}

void MInterstitial::UnsubscribeInterstitial() {
    if (!interstitial || handlers_.size() != 4) return;
    interstitial->Loaded.Remove(handlers_[0]);
    interstitial->FailedToLoad.Remove(handlers_[1]);
    interstitial->Closed.Remove(handlers_[2]);
    interstitial->FailedToShow.Remove(handlers_[3]);
    handlers_.clear();
}

void MInterstitial::Show() {
    if (!interstitial) return;
    if (interstitial->IsLoaded()) AdmobManager::OnAdShown.Raise("interstitial", ID);
    interstitial->Show();
}

// Builds one unit per entry, named from the main ID: "INTR1" gives "INTR1altint1", then
// "INTR1altint2".
engine::Routine MInterstitial::CreateAlternates() {
    co_await engine::WaitForSeconds(0.0f);
    for (std::size_t n = 1; n <= Alternates.size(); ++n) {
        AlternateClass& entry = Alternates[n - 1];
        const std::string name = ID + "altint" + std::to_string(n);
        MInterstitial* unit = AlternateUnits::Make(name, Admob()->InterstitialADS, true);
        unit->AdUnitID = entry.AdUnitID;
        entry.instence = unit;
        entry.ID = name;
        entry.Loaded = false;
        unit->OnFailedToLoad.AddListener(this, &MInterstitial::OnAlternateFailed);
        unit->OnLoaded.AddListener(this, &MInterstitial::OnAlternateLoaded);
    }
    if (alternateWanted_) {
        // Cleared before the call because RequestAlternate may set it again.
        alternateWanted_ = false;
        RequestAlternate();
    }
}

void MInterstitial::HandleInterstitialLoaded() {
    if (RequestsManager* scheduler = Admob()->requestsManager.get())
        scheduler->HandleInterstitialLoaded(ID, isAlternate);
    if (MultipleAlternates) {
        // From here on OnAlternateFailed still records a failure but no longer asks for another
        // alternate.
        isMainLoaded = true;
        DestroyAlternates();
    }
    if (isAlternate) OnLoaded.Invoke();
}

void MInterstitial::HandleInterstitialFailedToLoad(const adsdk::AdError&) {
    if (RequestsManager* scheduler = Admob()->requestsManager.get())
        scheduler->HandleInterstitialFailedToLoad(ID, isAlternate);
    if (MultipleAlternates) RequestAlternate();
    if (isAlternate) OnFailedToLoad.Invoke();
    if (interstitial) interstitial->Destroy();
}

// A refused show (the ad expired, another ad was up) uses the ad up without a close, and a close
// is what would ask for the next one: without this the unit stays empty for good.
void MInterstitial::HandleInterstitialFailedToShow(const adsdk::AdError&) { RequestInterstitial(); }

void MInterstitial::HandleInterstitialClosed() {
    if (RequestsManager* scheduler = Admob()->requestsManager.get())
        scheduler->HandleInterstitialClosed(ID, isAlternate);
}

void MInterstitial::RequestAlternate() {
    if (!AlternateUnits::InRange(*this)) return;
    MInterstitial* unit = Alternates[currentAlternate].instence.get();
    // Asked for before the alternates exist: the creation routine asks once they do.
    if (!unit)
        alternateWanted_ = AlternatesCreated;
    else
        unit->RequestInterstitial();
}

void MInterstitial::OnAlternateLoaded() { AlternateUnits::Mark(*this, &AlternateClass::Loaded, true); }

// Mark stands first in the test so that the failure is recorded even when the main ad has loaded.
// With no alternate left to step to, the round ends: ads destroyed, index back to 0, and the main
// units asked again after the scheduler's delay.
void MInterstitial::OnAlternateFailed() {
    if (!AlternateUnits::Mark(*this, &AlternateClass::Loaded, false) || isMainLoaded) return;
    if (AlternateUnits::Step(*this)) {
        RequestAlternate();
        return;
    }
    DestroyAlternates();
    if (RequestsManager* scheduler = Admob()->requestsManager.get()) scheduler->ReRequestINT();
}

// Destroys the ads only. The alternate units stay and can be requested again, starting from the
// first.
void MInterstitial::DestroyAlternates() {
    for (AlternateClass& entry : Alternates)
        if (entry.instence && entry.instence->interstitial) entry.instence->interstitial->Destroy();
    currentAlternate = 0;
}

void MInterstitial::DestroyInstence() {
    if (interstitial) interstitial->Destroy();
}
