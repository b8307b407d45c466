#pragma once
#include <string>
#include <vector>

#include "ads/BannerSettings.h"
#include "ads/CustomReward.h"
#include "ads/MBanner.h"
#include "ads/RewardedShow.h"
#include "core/SMID.h"
#include "core/TavriSingleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Signal.h"

class MInterstitial;
class MOpenApp;
class MRewarded;
class MRewardedInterstitial;
class RequestsManager;
namespace ui {
class Text;
}

// The one way the game asks for ads: holds the units of every kind, starts them, picks what to
// show, keeps the ad-removal state, reports rewards and looks after the rectangle banners that
// come and go with screens. Lives for the whole run; a copy in a scene opened again removes itself.
class AdmobManager : public TavriSingleton<AdmobManager> {
public:
    using BannerAdType = BannerSettings::BannerAdType;
    using UserRewarded = void(CustomReward::Rewards rewartType, double rewardAmount);
    using UserRewardFailed = void(std::string rewartType, double rewardAmount);

    bool TestMode = false;
    engine::Ref<ui::Text> rewardDetailsText;
    engine::Ref<ui::Text> ConsoleText;
    std::vector<engine::Ref<MBanner>> BannerADS;
    std::vector<engine::Ref<MInterstitial>> InterstitialADS;
    engine::Ref<MRewarded> RewardedADS;
    std::vector<engine::Ref<MRewardedInterstitial>> RewardedInterstitialADS;
    std::vector<engine::Ref<MOpenApp>> OpenAppADS;
    bool ShowOpenAppOnStart = true;
    CustomReward Reward;
    engine::Event<> onUserRewarded;
    engine::Event<> onRewardFailed;
    static inline engine::Signal<CustomReward::Rewards, double> OnUserRewarded;
    static inline engine::Signal<std::string, double> OnUserRewardFailed;
    engine::Ref<RequestsManager> requestsManager;
    float InterstitialRequestTimer = 30.0f;
    float InterstitialRewardedRequestTimer = 30.0f;
    float RewardedRequestTimer = 30.0f;
    bool CanShowOpenApp = true;
    bool DefaultBannerShowing = true;

    // The rewarded-video network: the game's id on it (7 digits) and the placement the reward
    // buttons show on. Content sets both.
    std::string rewardVideoGameId = "4418310";
    std::string rewardVideoPlacement = "rewardedVideo";

    // A rewarded show that went on screen is over: its id (as its Show... call returned it) and
    // whether it earned its reward (after that reward's report). Raised once per show; the
    // scene ad buttons grant their press's reward on it, for their own show only.
    engine::Event<std::uint64_t, bool> onRewardedShowOver;
    // For logs and tallies: an ad of a kind ("interstitial", "rewarded", "rewarded interstitial",
    // "app open", "banner", "rewarded video network", "house ad") is going on screen, and the id
    // of the unit (or placement) showing it.
    static inline engine::Signal<std::string, std::string> OnAdShown;
    // What each conditional show picked: one of the kinds above, "nothing (ads removed)",
    // "nothing (no consent yet)" or "nothing (no house ad)".
    static inline engine::Signal<std::string> OnConditionalShow;

    // The live manager, or nullptr; unlike Instance() it never makes one.
    static AdmobManager* Live();

    bool IsAdsRemoved() const;
    void RemoveAds();
    SMID TestIDS() const { return SMID(); }
    void printx(const std::string& str);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void StartAds();
    void RequestBanner(const std::string& bannerID);
    void RequestInterstitial(const std::string& id);
    void RequestRewardedInterstitial(const std::string& id);
    void RequestOpenApp(const std::string& id);
    void RequestRewarded();

    void ShowRewardConditional();
    void ShowInterstitial();
    void ShowInterstitial(const std::string& id);
    // The rewarded shows return the id of the show they put on screen, 0 when nothing went.
    std::uint64_t ShowRewardBasedVideo(CustomReward customReward);
    std::uint64_t ShowRewardedInterstitial(CustomReward customReward);
    std::uint64_t ShowRewardedInterstitial(const std::string& id, CustomReward customReward);
    void ShowRewardedAdsOnly(CustomReward reward);
    void ShowOpenApp();
    void ShowOpenApp(const std::string& id);
    // Reports Reward, the reward most recently asked for, belonging to no show.
    void UserEarnedRewardCallback();
    // Reports the show's own reward, then that the show is over with it.
    void UserEarnedRewardCallback(const RewardedShow& show);
    // The show is over without its reward (closed early, refused, failed).
    void RewardedShowEnded(const RewardedShow& show);
    // A new show carrying reward, which also becomes Reward.
    RewardedShow NewRewardedShow(const CustomReward& reward);

    // The conditional show's last resort, the game's own full-screen ad.
    void ShowHouseAd();

    void ShowBanner(const std::string& bannerID);
    void HideBanner(const std::string& bannerID);
    void DestroyBanner(const std::string& bannerID);
    void ShowDefaultBanner();
    void HideDefaultBanner();
    // The standing banner and its alternates go for good (after an ad-removal purchase).
    void DestroyDefaultBanner() { DestroyBanner("default"); }

    void ShowRectBanner(const std::string& AdunitID, bool hideDefaultBanner, BannerSettings bannerSettings,
                        const std::string& id);
    void ShowRectBanner(const std::string& AdunitID, bool hideDefaultBanner, BannerSettings bannerSettings,
                        const MBanner::AlternateClass& secondInstence, const std::string& id);
    void DestroyRectBanner(const std::string& id);
    void DestroyAllRectBanners();

    // Whether a banner unit's id answers to bannerID: equal, or starting with it in lower case.
    static bool BannerMatches(const std::string& unitId, const std::string& bannerID);

private:
    static bool ConsentGiven();
    engine::Routine StartAdsOnceConsented();
    MInterstitial* InterstitialAt(std::size_t position) const;
    MRewardedInterstitial* RewardedInterstitialAt(std::size_t position) const;
    bool RewardedLoaded() const;
    bool SuppressedReward(const CustomReward& reward) const;
    void MakeRectBanner(const std::string& AdunitID, bool hideDefaultBanner, BannerSettings bannerSettings,
                        const MBanner::AlternateClass* secondInstence, const std::string& id);
    void ShowVideoNetwork();
    void RestoreDefaultBanner();
    std::uint64_t lastShow_ = 0;
    // A purchase removed the ads: the standing banner and every rectangle go.
    void OnBannerRemovalRequested();
    // The VIP pass ended: ads start again as at launch.
    void OnAdsRestartRequested();
};
