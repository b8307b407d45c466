/*
 * Runs one banner through the ad SDK, with alternates to fall back on. RequestBanner() builds the
 * view and hooks its events, LoadAd() follows after the delay, and the outcome arrives in
 * OnAdLoaded() or OnAdFailedToLoad(). Alternates are MBanner units too, made by
 * CreateAlternates(), and report to their main unit through their own events. currentAlternate,
 * the BannerLoaded flags and isMainLoaded decide which unit is tried next and whose view goes.
 */
#include "ads/MBanner.h"

#include "ads/AdUnitId.h"
#include "ads/AdmobManager.h"
#include "ads/AlternateUnits.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Routine.h"

using BannerAdType = BannerSettings::BannerAdType;

AdmobManager* MBanner::Admob() const { return AdmobManager::Instance(); }

adsdk::AdSize MBanner::SizeFor(BannerAdType type) {
    switch (type) {
        case BannerAdType::SmartBanner: return adsdk::AdSize::Smart();
        case BannerAdType::Tablets_IAB_MRect_300x250: return adsdk::AdSize::MediumRectangle();
        case BannerAdType::Tablets_IAB_Banner_468x60: return adsdk::AdSize::FullBanner();
        case BannerAdType::Tablets_IAB_LeaderBoard_728x90: return adsdk::AdSize::Leaderboard();
        // Universal_Banner_320x50 has no case of its own and is served here.
        default: return adsdk::AdSize::Banner();
    }
}

void MBanner::RequestBanner(bool testMode) {
    TestMode = testMode;
    std::optional<std::string> id = AdUnitId::Resolve(AdUnitID, BannerID, ID);
    // Leaving before DestroyOwnView() keeps an earlier view as it was. The test id is swapped in
    // only after this check, so test mode does not rescue an id that fails to resolve.
    if (!id) return;
    if (testMode) id = BannerID;
    const adsdk::AdSize size = SizeFor(Settings.AdType);
    // A unit keeps one view: the one an earlier request made goes, rather than staying on screen
    // unreachable behind the new one.
    DestroyOwnView();
    bannerInstance = Settings.UseNumerical
                         ? std::make_unique<adsdk::BannerView>(*id, size, Settings.ManualX, Settings.ManualY)
                         : std::make_unique<adsdk::BannerView>(*id, size, Settings.BannerPosition);
    bannerInstance->Loaded.Add([this] { OnAdLoaded(); });
    bannerInstance->FailedToLoad.Add(this, &MBanner::OnAdFailedToLoad);
    bannerInstance->Opening.Add([this] { OnAdOpening(); });
    bannerInstance->Closed.Add([this] { OnAdClosed(); });
    Invoke(&MBanner::LoadAd, Settings.Delay);
    if (MultipleAlternates && !AlternatesCreated) {
        // Set before the routine starts, so a repeated request does not create a second set, and
        // RequestAlternate() can tell that units are on their way.
        AlternatesCreated = true;
        StartRoutine(CreateAlternates());
    }
}

void MBanner::LoadAd() {
    // The view may have been destroyed while the delay ran.
    if (bannerInstance && !bannerInstance->IsDestroyed()) bannerInstance->LoadAd(adsdk::AdRequest{});
}

void MBanner::ShowBanner() {
    if (bannerInstance && !bannerInstance->IsDestroyed()) bannerInstance->Show();
}

void MBanner::HideBanner() {
    if (bannerInstance && !bannerInstance->IsDestroyed()) bannerInstance->Hide();
}

void MBanner::DestroyOwnView() {
    if (bannerInstance && !bannerInstance->IsDestroyed()) bannerInstance->Destroy();
}

void MBanner::DestroyBanner() {
    DestroyOwnView();
    if (MultipleAlternates) DestroyAlternates();
}

engine::Routine MBanner::CreateAlternates() {
    co_await engine::WaitForSeconds(1.0f);
    for (std::size_t n = 1; n <= Alternates.size(); ++n) {
        AlternateClass& entry = Alternates[n - 1];
        // Numbered from 1 while the list counts from 0: a main unit "BA1" names its first
        // alternate "BA1altbnr1".
        const std::string name = ID + "altbnr" + std::to_string(n);
        MBanner* unit = AlternateUnits::Make(name, Admob()->BannerADS, true);
        unit->AdUnitID = entry.AdUnitID;
        entry.instence = unit;
        entry.BannerLoaded = false;
        entry.ID = name;
        unit->OnBannerLoaded.AddListener(this, &MBanner::OnAlternateLoaded);
        unit->OnBannerFailedToLoad.AddListener(this, &MBanner::OnAlternateFailed);
        if (entry.UseMainAdSettings) entry.bannerSetting = Settings;
        unit->Settings = entry.bannerSetting;
    }
    // The main unit failed during the wait above, when there was no alternate to ask; that request
    // goes out now.
    if (alternateWanted_) {
        alternateWanted_ = false;
        RequestAlternate();
    }
}

void MBanner::OnAdLoaded() {
    if (HideByDefault) HideBanner();
    if (MultipleAlternates) {
        // From here on OnAlternateFailed() stops moving to further alternates.
        isMainLoaded = true;
        DestroyAlternates();
    }
    // Asked after HideByDefault has been applied, so that a banner hidden on load is not reported
    // as shown.
    if (bannerInstance && bannerInstance->IsOnScreen()) AdmobManager::OnAdShown.Raise("banner", ID);
    OnBannerLoaded.Invoke();
}

void MBanner::OnAdFailedToLoad(const adsdk::AdError& error) {
    if (MultipleAlternates) {
        // Besides removing the views this puts currentAlternate back to 0, so the request below
        // starts with the first alternate.
        DestroyBanner();
        RequestAlternate();
    }
    if (RequestAfterFailed) RequestBanner(Admob()->TestMode);
    // Only an alternate announces its failure, since its main unit listens for it to move on.
    if (isAlternate) OnBannerFailedToLoad.Invoke();
    engine::Debug::Log("HandleFailedToReceiveAd event received with message: " + error.GetMessage());
}

void MBanner::RequestAlternate() {
    // Also ends the attempt when the list of alternates is empty.
    if (!AlternateUnits::InRange(*this)) return;
    MBanner* unit = Alternates[currentAlternate].instence.get();
    // Asked for before the alternates exist: the creation routine asks once they do.
    if (!unit)
        alternateWanted_ = AlternatesCreated;
    else
        unit->RequestBanner(Admob()->TestMode);
}

void MBanner::OnAlternateLoaded() {
    if (!AlternateUnits::Mark(*this, &AlternateClass::BannerLoaded, true)) return;
    // The view that loaded last is the one on screen: the main view and any other alternate's go,
    // so two banners never stack and none vanishes because another one loaded.
    DestroyOwnView();
    for (int i = 0; i < static_cast<int>(Alternates.size()); ++i) {
        AlternateClass& other = Alternates[i];
        if (i == currentAlternate || !other.BannerLoaded) continue;
        if (other.instence) other.instence->DestroyBanner();
        other.BannerLoaded = false;
    }
}

void MBanner::OnAlternateFailed() {
    // Mark() returns false for an empty list, which also keeps Step() from taking a remainder by
    // zero.
    if (!AlternateUnits::Mark(*this, &AlternateClass::BannerLoaded, false) || isMainLoaded) return;
    // Unlike the full-screen kinds, banners go straight round again.
    AlternateUnits::Step(*this);
    RequestAlternate();
}

void MBanner::DestroyAlternates() {
    for (AlternateClass& entry : Alternates)
        if (entry.instence && entry.BannerLoaded) entry.instence->DestroyBanner();
    currentAlternate = 0;
}

void MBanner::OnDestroy() { DestroyBanner(); }
