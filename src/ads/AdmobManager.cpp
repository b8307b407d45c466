/*
 * Runs the game's ads from one shared manager: it holds lists of ad units, asks them to load, and
 * picks which one to show. Loading begins only after both consents, at once or through a waiting
 * coroutine; from then on callers request, show, hide or destroy units by id, and each unit does
 * its own network work. The saved ads-removed flag is read again on each call and stops everything
 * except shows that pay a reward. Rewarded shows carry a numeric id from the show call to the
 * closing event, so a caller can tell its own show from another. Rectangle banners are built on
 * demand, and the default banner gives way to them and returns when they are destroyed.
 */
#include "ads/AdmobManager.h"

#include <algorithm>
#include <cctype>

#include "ads/AdsRestartRequest.h"
#include "ads/BannerRemovalRequest.h"
#include "ads/DesAlt.h"
#include "ads/MInterstitial.h"
#include "ads/MOpenApp.h"
#include "ads/MRewarded.h"
#include "ads/MRewardedInterstitial.h"
#include "ads/RequestsManager.h"
#include "core/SavedKeys.h"
#include "houseads/NewAd.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/rewardvideo/Advertisement.h"
#include "platform/ui/Text.h"
#include "settings/PrivacyPolicy.h"

namespace {

std::string Lower(std::string s) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Gives null both for a position past the end and for an empty entry, so callers need one check
// only.
template <class Unit>
Unit* At(const std::vector<engine::Ref<Unit>>& list, std::size_t position) {
    return position < list.size() ? list[position].get() : nullptr;
}

}  // namespace

// Searches the scene only while no instance is cached, then keeps what it found. The result is
// null when the scene has no manager, so callers must check it.
AdmobManager* AdmobManager::Live() {
    if (!instance) instance = engine::FindObjectOfType<AdmobManager>();
    return instance.get();
}

// A flag that is not a boolean is logged and read as false, as the purchase code reads it: it
// must not stop the game at start.
bool AdmobManager::IsAdsRemoved() const { return SavedKeys::AdsRemoved.Read(); }

// Changes only the saved flag. Banners already standing are taken down through the banner removal
// request.
void AdmobManager::RemoveAds() { SavedKeys::AdsRemoved.Write(true); }

void AdmobManager::printx(const std::string& str) {
    if (TestMode && ConsoleText) ConsoleText->text += str + "\n";
}

void AdmobManager::Start() {
    // A copy that arrived with a scene opened again is on its way out: it starts nothing.
    if (instance.get() != this) return;
    if (ConsentGiven())
        StartAds();
    else
        StartRoutine(StartAdsOnceConsented());
}

// No ad network hears of the player before both consents are given: nothing is requested, so
// nothing can be shown (an app-open ad over the consent dialog was the fault).
bool AdmobManager::ConsentGiven() { return PrivacyPolicy::PrivacyAccepted() && PrivacyPolicy::TermsAccepted(); }

// Gets past the wait only when both consents hold, so a player who accepts just one of them still
// causes no request.
engine::Routine AdmobManager::StartAdsOnceConsented() {
    co_await engine::WaitUntil(&AdmobManager::ConsentGiven);
    StartAds();
}

// Every enabled copy subscribes, duplicates included, which is why both handlers compare
// themselves with the shared instance before acting. OnDisable must undo the same two
// subscriptions.
void AdmobManager::OnEnable() {
    BannerRemovalRequest::OnRequested.Subscribe(this, &AdmobManager::OnBannerRemovalRequested);
    AdsRestartRequest::OnRequested.Subscribe(this, &AdmobManager::OnAdsRestartRequested);
}

void AdmobManager::OnDisable() {
    BannerRemovalRequest::OnRequested.Unsubscribe(this, &AdmobManager::OnBannerRemovalRequested);
    AdsRestartRequest::OnRequested.Unsubscribe(this, &AdmobManager::OnAdsRestartRequested);
}

void AdmobManager::OnBannerRemovalRequested() {
    if (instance.get() != this) return;
    // The rectangles first: taking them down brings the standing banner back, which then goes.
    DestroyAllRectBanners();
    DestroyDefaultBanner();
}

void AdmobManager::OnAdsRestartRequested() {
    if (instance.get() == this) StartAds();
}

// Runs on both edges of a pause, and only the return to the game (paused false) may bring up an
// app-open ad. ShowOpenApp can still refuse through CanShowOpenApp.
void AdmobManager::OnApplicationPause(bool paused) {
    if (!paused && !IsAdsRemoved()) ShowOpenApp();
}

// Rewarded kinds are requested before the ads-removed check because a player who removed ads can
// still watch one for a reward. All the kinds after the check are skipped for that player.
void AdmobManager::StartAds() {
    requestsManager = gameObject()->AddComponent<RequestsManager>();
    RequestRewarded();
    RequestRewardedInterstitial("default");
    if (IsAdsRemoved()) return;
    RequestOpenApp("default");
    RequestBanner("default");
    RequestInterstitial("default");
    rewardvideo::Advertisement::Initialize(rewardVideoGameId, false);
}

void AdmobManager::RequestBanner(const std::string& bannerID) {
    const auto units = BannerADS;  // requests may append alternates
    for (const auto& unit : units)
        if (unit && unit->ID == bannerID) unit->RequestBanner(TestMode);
}

// Walks a copy of the list, as RequestBanner does, so the loop stays valid if the list changes
// during a request. The id must match exactly; several units may share it and all of them are
// asked.
void AdmobManager::RequestInterstitial(const std::string& id) {
    const auto units = InterstitialADS;
    for (const auto& unit : units)
        if (unit && unit->ID == id) unit->RequestInterstitial();
}

void AdmobManager::RequestRewardedInterstitial(const std::string& id) {
    const auto units = RewardedInterstitialADS;
    for (const auto& unit : units)
        if (unit && unit->ID == id) unit->RequestRewardedInterstitial();
}

void AdmobManager::RequestOpenApp(const std::string& id) {
    const auto units = OpenAppADS;
    for (const auto& unit : units)
        if (unit && unit->ID == id) unit->RequestOpenApp();
}

void AdmobManager::RequestRewarded() {
    if (RewardedADS) RewardedADS->RequestRewarded();
}

MInterstitial* AdmobManager::InterstitialAt(std::size_t position) const { return At(InterstitialADS, position); }

MRewardedInterstitial* AdmobManager::RewardedInterstitialAt(std::size_t position) const {
    return At(RewardedInterstitialADS, position);
}

bool AdmobManager::RewardedLoaded() const { return RewardedADS && RewardedADS->IsLoaded(); }

// Tries the sources in a fixed order and stops at the first that is ready: interstitials, rewarded
// video, rewarded interstitial, video network, house ad. OnConditionalShow is raised with the
// choice before a network ad is shown, and also when nothing can be.
void AdmobManager::ShowRewardConditional() {
    if (IsAdsRemoved()) {
        OnConditionalShow.Raise("nothing (ads removed)");
        return;
    }
    // Its last step, the house ad, needs no network: it too waits for the consents.
    if (!ConsentGiven()) {
        OnConditionalShow.Raise("nothing (no consent yet)");
        return;
    }
    if (MInterstitial* first = InterstitialAt(0); first && first->IsLoaded()) {
        OnConditionalShow.Raise("interstitial");
        ShowInterstitial();
        return;
    }
    // The fallback units are shown directly rather than by id, so they need not be called
    // "default".
    for (std::size_t position : {1u, 2u}) {
        if (MInterstitial* unit = InterstitialAt(position); unit && unit->IsLoaded()) {
            OnConditionalShow.Raise("interstitial");
            unit->Show();
            return;
        }
    }
    if (RewardedLoaded()) {
        OnConditionalShow.Raise("rewarded");
        // An amount of 0 marks a show that pays nothing. SuppressedReward lets it through here
        // because the ads-removed case has already returned.
        ShowRewardBasedVideo(CustomReward(CustomReward::Rewards::Coins, 0));
        return;
    }
    if (MRewardedInterstitial* first = RewardedInterstitialAt(0); first && first->IsLoaded()) {
        OnConditionalShow.Raise("rewarded interstitial");
        ShowRewardedInterstitial(CustomReward(CustomReward::Rewards::Coins, 0));
        return;
    }
    if (rewardvideo::Advertisement::IsReady()) {
        OnConditionalShow.Raise("rewarded video network");
        ShowVideoNetwork();
        return;
    }
    ShowHouseAd();
}

void AdmobManager::ShowHouseAd() {
    NewAd* houseAds = NewAd::adsManager.get();
    // Called whatever the feed did: without a full-screen record it keeps the layer closed.
    if (houseAds && houseAds->ShowFullScreen()) {
        OnConditionalShow.Raise("house ad");
        OnAdShown.Raise("house ad", "full screen");
        return;
    }
    OnConditionalShow.Raise("nothing (no house ad)");
    engine::Debug::Log("No house ad is available to show");
}

void AdmobManager::ShowVideoNetwork() {
    OnAdShown.Raise("rewarded video network", rewardvideo::Advertisement::kDefaultPlacement);
    rewardvideo::Advertisement::Show();
}

void AdmobManager::ShowInterstitial() { ShowInterstitial("default"); }

void AdmobManager::ShowInterstitial(const std::string& id) {
    if (IsAdsRemoved()) return;
    const auto units = InterstitialADS;
    for (const auto& unit : units)
        if (unit && unit->ID == id && unit->IsLoaded()) unit->Show();
}

// With ads removed, a show paying 0 would be a plain ad and is refused, while one paying 50 still
// runs.
bool AdmobManager::SuppressedReward(const CustomReward& reward) const {
    return IsAdsRemoved() && reward.RewardAmount == 0;
}

// Each call takes a fresh id: if the last was 4, this show is 5, and 5 stays used even if the show
// then fails. Callers return 0 for "not shown".
RewardedShow AdmobManager::NewRewardedShow(const CustomReward& reward) {
    Reward = reward;
    return {++lastShow_, reward};
}

std::uint64_t AdmobManager::ShowRewardBasedVideo(CustomReward customReward) {
    if (SuppressedReward(customReward)) return 0;
    const RewardedShow show = NewRewardedShow(customReward);
    return RewardedADS && RewardedADS->Show(show) ? show.id : 0;
}

// Only the first unit named "default" is tried; if it cannot show, the result is 0 and later units
// are not asked.
std::uint64_t AdmobManager::ShowRewardedInterstitial(CustomReward customReward) {
    if (SuppressedReward(customReward)) return 0;
    const RewardedShow show = NewRewardedShow(customReward);
    for (const auto& unit : RewardedInterstitialADS) {
        if (!unit || unit->ID != "default") continue;
        return unit->Show(show) ? show.id : 0;
    }
    return 0;
}

std::uint64_t AdmobManager::ShowRewardedInterstitial(const std::string& id, CustomReward customReward) {
    if (SuppressedReward(customReward)) return 0;
    const RewardedShow show = NewRewardedShow(customReward);
    bool shown = false;
    const auto units = RewardedInterstitialADS;
    // Show stands on the left of the || so that it is called for every matching unit, even after
    // one has succeeded. They all share the same show id.
    for (const auto& unit : units)
        if (unit && unit->ID == id) shown = unit->Show(show) || shown;
    return shown ? show.id : 0;
}

void AdmobManager::ShowRewardedAdsOnly(CustomReward reward) {
    if (SuppressedReward(reward)) return;
    // Keeps ShowOpenApp from putting an app-open ad up when the game resumes after the rewarded
    // one.
    CanShowOpenApp = false;
    // Stored before a source is picked, so the callback without arguments finds this reward.
    Reward = reward;
    if (RewardedLoaded()) {
        ShowRewardBasedVideo(reward);
    } else if (MRewardedInterstitial* first = RewardedInterstitialAt(0); first && first->IsLoaded()) {
        first->Show(NewRewardedShow(reward));
    } else if (rewardvideo::Advertisement::IsReady()) {
        ShowVideoNetwork();
        UserEarnedRewardCallback(NewRewardedShow(reward));
    }
}

void AdmobManager::ShowOpenApp() { ShowOpenApp("default"); }

void AdmobManager::ShowOpenApp(const std::string& id) {
    if (IsAdsRemoved() || !CanShowOpenApp) return;
    const auto units = OpenAppADS;
    for (const auto& unit : units)
        if (unit && unit->ID == id) unit->ShowOpenApp();
}

// Id 0 means the show is not known: the last stored reward is paid out, but onRewardedShowOver is
// not raised.
void AdmobManager::UserEarnedRewardCallback() { UserEarnedRewardCallback(RewardedShow{0, Reward}); }

void AdmobManager::UserEarnedRewardCallback(const RewardedShow& show) {
    // A copy: a handler may start another rewarded show.
    const RewardedShow reported = show;
    const CustomReward& reward = reported.reward;
    if (rewardDetailsText)
        rewardDetailsText->text = "Rewarded With \n" + CustomReward::Name(reward.rewardType) + "\n" +
                                  CustomReward::AmountText(reward.RewardAmount);
    if (OnUserRewarded.HasHandlers()) OnUserRewarded.Raise(reward.rewardType, reward.RewardAmount);
    onUserRewarded.Invoke();
    if (reported.id) onRewardedShowOver.Invoke(reported.id, true);
}

// The counterpart of the earned callback: the same event with the same id, but false for the
// reward.
void AdmobManager::RewardedShowEnded(const RewardedShow& show) {
    if (show.id) onRewardedShowOver.Invoke(show.id, false);
}

// Matches the exact id or, ignoring case, any id that begins with the one asked for: "default"
// finds "DefaultTop", but "defaultTop" does not find "default". An empty id matches every unit.
bool AdmobManager::BannerMatches(const std::string& unitId, const std::string& bannerID) {
    return unitId == bannerID || Lower(unitId).starts_with(Lower(bannerID));
}

void AdmobManager::ShowBanner(const std::string& bannerID) {
    if (IsAdsRemoved()) return;
    for (const auto& unit : BannerADS) {
        if (!unit || !BannerMatches(unit->ID, bannerID)) continue;
        unit->ShowBanner();
        if (!unit->MultipleAlternates) continue;
        // An alternate has its own banner, so it must follow its unit; those not loaded or without
        // an instance are passed over.
        for (const MBanner::AlternateClass& alternate : unit->Alternates)
            if (alternate.BannerLoaded && alternate.instence) alternate.instence->ShowBanner();
    }
}

void AdmobManager::HideBanner(const std::string& bannerID) {
    for (const auto& unit : BannerADS) {
        if (!unit || !BannerMatches(unit->ID, bannerID)) continue;
        unit->HideBanner();
        if (!unit->MultipleAlternates) continue;
        for (const MBanner::AlternateClass& alternate : unit->Alternates)
            if (alternate.BannerLoaded && alternate.instence) alternate.instence->HideBanner();
    }
}

void AdmobManager::DestroyBanner(const std::string& bannerID) {
    for (const auto& unit : BannerADS) {
        if (!unit || !BannerMatches(unit->ID, bannerID)) continue;
        if (unit->MultipleAlternates)
            for (const MBanner::AlternateClass& alternate : unit->Alternates)
                if (alternate.BannerLoaded && alternate.instence) alternate.instence->DestroyBanner();
        unit->DestroyBanner();
    }
}

void AdmobManager::ShowDefaultBanner() {
    // Records that the default banner is wanted, not that it is visible: ShowBanner may still
    // return early when ads are removed.
    DefaultBannerShowing = true;
    ShowBanner("default");
}

void AdmobManager::HideDefaultBanner() {
    DefaultBannerShowing = false;
    HideBanner("default");
}

void AdmobManager::ShowRectBanner(const std::string& AdunitID, bool hideDefaultBanner, BannerSettings bannerSettings,
                                  const std::string& id) {
    MakeRectBanner(AdunitID, hideDefaultBanner, bannerSettings, nullptr, id);
}

void AdmobManager::ShowRectBanner(const std::string& AdunitID, bool hideDefaultBanner, BannerSettings bannerSettings,
                                  const MBanner::AlternateClass& secondInstence, const std::string& id) {
    MakeRectBanner(AdunitID, hideDefaultBanner, bannerSettings, &secondInstence, id);
}

// A null secondInstence means a banner without alternates; otherwise the one given is copied into
// the unit's list.
void AdmobManager::MakeRectBanner(const std::string& AdunitID, bool hideDefaultBanner, BannerSettings bannerSettings,
                                  const MBanner::AlternateClass* secondInstence, const std::string& id) {
    if (IsAdsRemoved()) return;
    // Clears an earlier banner of this id first, so that showing it twice does not leave two
    // standing.
    DestroyBanner(id);
    auto* unit = engine::GameObject::Create(id, transform())->AddComponent<MBanner>();
    unit->ID = id;
    unit->AdUnitID = AdunitID;
    unit->Settings = bannerSettings;
    unit->MultipleAlternates = secondInstence != nullptr;
    if (secondInstence) unit->Alternates = {*secondInstence};
    BannerADS.emplace_back(unit);
    // Must come after the unit is configured and added to BannerADS, since RequestBanner finds
    // units by searching that list.
    RequestBanner(id);
    // The delayed call also clears DefaultBannerShowing, which is what later lets
    // RestoreDefaultBanner bring the default banner back.
    if (hideDefaultBanner) Invoke(&AdmobManager::HideDefaultBanner, 0.5f);
}

void AdmobManager::DestroyRectBanner(const std::string& id) {
    const auto units = BannerADS;
    for (const auto& unit : units) {
        // Takes the banner itself and any whose id contains the id followed by "alt": "rect"
        // covers "rect" and "rectalt1", but not "rect2". Unlike BannerMatches, case counts.
        if (!unit || (unit->ID != id && unit->ID.find(id + "alt") == std::string::npos)) continue;
        unit->gameObject()->AddComponent<DesAlt>();
        unit->DestroyBanner();
    }
    RestoreDefaultBanner();
}

void AdmobManager::DestroyAllRectBanners() {
    // Whatever does not begin with lowercase "default" counts as a rectangle here.
    for (const auto& unit : BannerADS)
        if (unit && !unit->ID.starts_with("default")) unit->DestroyBanner();
    RestoreDefaultBanner();
}

// Does nothing while the default banner is already meant to be showing, so repeated calls do not
// show it again.
void AdmobManager::RestoreDefaultBanner() {
    if (!DefaultBannerShowing) ShowDefaultBanner();
}
