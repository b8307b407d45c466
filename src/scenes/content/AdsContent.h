#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ads/BannerSettings.h"
#include "platform/rewardvideo/NetworkBehaviour.h"

namespace scenes {

// The ads manager's units as content/ads.json lists them: per kind the units by id with their
// ad-unit ids (protected with `brimvale-tool protect`, or plain) and their alternates' ids, the
// banners' settings, and the rewarded-video network's game id, placement and behaviour.
class AdsContent {
public:
    struct Unit {
        std::string id = "default";
        std::string adUnitId;
        std::vector<std::string> alternates;
    };
    struct BannerAlternate {
        std::string adUnitId;
        bool useMainSettings = true;
        BannerSettings settings;
    };
    struct Banner {
        std::string id = "default";
        std::string adUnitId;
        BannerSettings settings;
        bool hideByDefault = false;
        bool requestAfterFailed = false;
        std::vector<BannerAlternate> alternates;
    };
    // A rectangle banner that comes and goes with one of the garage's screens.
    struct RectBanner {
        std::string screen;  // "coins" or "fuel"
        std::string id;
        std::string adUnitId;
        bool hideDefault = true;
        BannerSettings settings;
    };

    bool testMode = false;
    bool showOpenAppOnStart = true;
    std::string videoGameId = "4418310";
    std::string videoPlacement = "rewardedVideo";
    rewardvideo::NetworkBehaviour video;
    std::vector<Banner> banners;
    std::vector<Unit> interstitials;
    std::string rewardedAdUnitId;
    std::vector<Unit> rewardedInterstitials;
    std::vector<Unit> appOpen;
    std::vector<RectBanner> rectBanners;

    // Never throws: a missing or malformed file gives no units at all, with error() naming the
    // field; one bad unit rejects the file, since a half-read mediation would quietly lose fill.
    static AdsContent Load(const std::filesystem::path& file);
    static AdsContent Parse(std::string_view json, std::string_view sourceName);
    static std::filesystem::path DefaultFile();

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    std::string error_;
};

}  // namespace scenes
