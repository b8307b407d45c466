/*
 * Builds the ads manager from the ads content: one root object with the manager and the request
 * configuration, and under it a child object for each unit, whose component is also handed to the
 * manager. The rewarded-video network is seen to first, then the manager's own settings, then the
 * units. Content that failed to load is logged and the build goes on with whatever it holds.
 */
#include "scenes/ads/AdsManagerBuilder.h"

#include <memory>

#include "ads/AdRequestBuilder.h"
#include "ads/AdmobManager.h"
#include "ads/MBanner.h"
#include "ads/MInterstitial.h"
#include "ads/MOpenApp.h"
#include "ads/MRewarded.h"
#include "ads/MRewardedInterstitial.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/rewardvideo/Advertisement.h"
#include "platform/rewardvideo/SimulatedNetwork.h"
#include "scenes/content/AdsContent.h"

namespace scenes {

namespace {

using engine::GameObject;

// The child's name is the kind and the id, as in "Banner x" for the id x.
template <class Unit>
Unit* MakeUnit(AdmobManager& manager, const char* kind, const std::string& id) {
    return GameObject::Create(std::string(kind) + " " + id, manager.transform())->AddComponent<Unit>();
}

// Serves the kinds whose units and alternates need nothing but ids; Unit must have ID, AdUnitID,
// MultipleAlternates, Alternates and a nested AlternateClass. The list keeps the content's order.
template <class Unit>
void AddUnits(AdmobManager& manager, const char* kind, const std::vector<AdsContent::Unit>& units,
              std::vector<engine::Ref<Unit>>& list) {
    for (const AdsContent::Unit& content : units) {
        Unit* unit = MakeUnit<Unit>(manager, kind, content.id);
        unit->ID = content.id;
        unit->AdUnitID = content.adUnitId;
        unit->MultipleAlternates = !content.alternates.empty();
        for (const std::string& alternate : content.alternates) {
            typename Unit::AlternateClass entry;
            entry.AdUnitID = alternate;
            unit->Alternates.push_back(entry);
        }
        list.emplace_back(unit);
    }
}

// Banners have a path of their own because they, and their alternates too, carry settings besides
// the ids.
void AddBanners(AdmobManager& manager, const std::vector<AdsContent::Banner>& banners) {
    for (const AdsContent::Banner& content : banners) {
        auto* unit = MakeUnit<MBanner>(manager, "Banner", content.id);
        unit->ID = content.id;
        unit->AdUnitID = content.adUnitId;
        unit->Settings = content.settings;
        unit->HideByDefault = content.hideByDefault;
        unit->RequestAfterFailed = content.requestAfterFailed;
        // Derived from the list, so the flag agrees with it here: two alternates give true, none
        // gives false.
        unit->MultipleAlternates = !content.alternates.empty();
        for (const AdsContent::BannerAlternate& alternate : content.alternates) {
            MBanner::AlternateClass entry;
            entry.AdUnitID = alternate.adUnitId;
            entry.UseMainAdSettings = alternate.useMainSettings;
            entry.bannerSetting = alternate.settings;
            unit->Alternates.push_back(entry);
        }
        manager.BannerADS.emplace_back(unit);
    }
}

void InstallVideoNetwork(const AdsContent& content) {
    // A network already installed stays, so a second Build does not replace the first one's or the
    // app's own choice.
    if (rewardvideo::Advertisement::HasNetwork()) return;
    rewardvideo::Advertisement::Install(std::make_shared<rewardvideo::SimulatedNetwork>(content.video));
}

}  // namespace

AdmobManager* AdsManagerBuilder::Build() { return Build(AdsContent::Load(AdsContent::DefaultFile())); }

AdmobManager* AdsManagerBuilder::Build(const AdsContent& content) {
    if (!content.ok()) engine::Debug::LogError(content.error() + "; the game shows no ads of its own units");
    InstallVideoNetwork(content);
    GameObject* root = GameObject::Create("AdmobManager");
    root->AddComponent<AdRequestBuilder>();
    auto* manager = root->AddComponent<AdmobManager>();
    manager->TestMode = content.testMode;
    manager->ShowOpenAppOnStart = content.showOpenAppOnStart;
    manager->rewardVideoGameId = content.videoGameId;
    manager->rewardVideoPlacement = content.videoPlacement;
    AddBanners(*manager, content.banners);
    AddUnits(*manager, "Interstitial", content.interstitials, manager->InterstitialADS);
    AddUnits(*manager, "RewardedInterstitial", content.rewardedInterstitials, manager->RewardedInterstitialADS);
    AddUnits(*manager, "AppOpen", content.appOpen, manager->OpenAppADS);
    // An empty id means no rewarded unit: RewardedADS is then left as the manager made it.
    if (!content.rewardedAdUnitId.empty()) {
        auto* rewarded = MakeUnit<MRewarded>(*manager, "Rewarded", "video");
        rewarded->AdUnitID = content.rewardedAdUnitId;
        manager->RewardedADS = rewarded;
    }
    return manager;
}

}  // namespace scenes
