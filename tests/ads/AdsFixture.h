#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdmobManager.h"
#include "ads/MBanner.h"
#include "ads/MInterstitial.h"
#include "ads/MOpenApp.h"
#include "ads/MRewarded.h"
#include "ads/MRewardedInterstitial.h"
#include "ads/RequestsManager.h"
#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/MobileAds.h"
#include "platform/adsdk/ScriptedAdNetwork.h"
#include "platform/engine/AwakeBatch.h"
#include "platform/engine/Debug.h"
#include "platform/engine/MainThread.h"
#include "platform/rewardvideo/Advertisement.h"
#include "platform/rewardvideo/ScriptedNetwork.h"
#include "scenes/ads/AdsManagerBuilder.h"
#include "scenes/content/AdsContent.h"
#include "support/GameTest.h"

// The ads manager made from content as the game makes it, over a scripted ad network and a
// scripted rewarded-video network: nothing loads until the test fills or fails it. Ad-unit ids
// are plain, each kind's own ("int-main", "rw", ...), so a load tells which unit asked.
class AdsFixture : public GameTest {
protected:
    static constexpr const char* kUnits = R"({
      "show_open_app_on_start": false,
      "banners": [{"id": "default", "ad_unit_id": "bn-main", "delay": 5,
                   "alternates": [{"ad_unit_id": "bn-alt1"}, {"ad_unit_id": "bn-alt2"}]}],
      "interstitials": [{"id": "default", "ad_unit_id": "int-main", "alternates": ["int-alt1", "int-alt2"]}],
      "rewarded": {"ad_unit_id": "rw"},
      "rewarded_interstitials": [{"id": "default", "ad_unit_id": "ri-main", "alternates": ["ri-alt1"]}],
      "app_open": [{"id": "default", "ad_unit_id": "oa-main", "alternates": ["oa-alt1", "oa-alt2"]}]
    })";

    std::shared_ptr<adsdk::ScriptedAdNetwork> network = std::make_shared<adsdk::ScriptedAdNetwork>();
    std::shared_ptr<rewardvideo::ScriptedNetwork> video = std::make_shared<rewardvideo::ScriptedNetwork>();
    AdmobManager* manager = nullptr;
    std::vector<std::string> logged;
    std::map<std::string, std::string> unitOf;  // ad id -> the ad-unit id it was filled for

    AdsFixture() {
        engine::MainThread::Clear();
        adsdk::MobileAds::SetRequestConfiguration({});
        // A player who has answered the consent dialog: no ad is asked for before.
        PrefsStore::SetBool(PrefKeys::PRIVACY_KEY, true);
        PrefsStore::SetBool(PrefKeys::TERMSNCONDITIONS_KEY, true);
        adsdk::AdNetwork::Install(network);
        rewardvideo::Advertisement::Install(video);
        sink_ = engine::Debug::AddSink([this](engine::LogType, std::string_view line) { logged.emplace_back(line); });
    }
    ~AdsFixture() override {
        engine.Shutdown();
        engine::Debug::RemoveSink(sink_);
        adsdk::AdNetwork::Install(nullptr);
        rewardvideo::Advertisement::Install(nullptr);
        engine::MainThread::Clear();
    }

    // Makes the manager and lets it start (its first frame requests the start-up units).
    AdmobManager* Start(const std::string& content = kUnits) {
        const scenes::AdsContent units = scenes::AdsContent::Parse(content, "test");
        EXPECT_TRUE(units.ok()) << units.error();
        {
            engine::AwakeBatch batch;
            manager = scenes::AdsManagerBuilder::Build(units);
        }
        RunFrames(2);
        return manager;
    }

    int Loads(const std::string& unit) const {
        int n = 0;
        for (const auto& load : network->Loads()) n += load.adUnitId == unit;
        return n;
    }
    int Pending(const std::string& unit) const {
        int n = 0;
        for (const auto& load : network->PendingLoads()) n += load.adUnitId == unit;
        return n;
    }
    // A request that replaces an earlier one leaves that load pending on the network with nobody
    // listening; these answer every pending load of the unit, the newest as asked.
    std::string Fill(const std::string& unit) {
        while (Pending(unit) > 1) network->Fail("superseded", unit);
        std::string ad = network->Fill(unit);
        unitOf[ad] = unit;
        RunFrames(1);
        return ad;
    }
    void Fail(const std::string& unit, const std::string& message = "No fill.") {
        while (network->Fail(message, unit)) {
        }
        RunFrames(1);
    }
    // The ad the latest show put on screen, and its end.
    std::string Shown() const { return network->LastShown(); }
    void Dismiss(const std::string& ad) {
        network->Dismiss(ad);
        RunFrames(1);
    }
    bool Logged(const std::string& line) const {
        for (const auto& l : logged)
            if (l == line) return true;
        return false;
    }

    MInterstitial* Interstitial(std::size_t i) const { return manager->InterstitialADS.at(i).get(); }
    MRewardedInterstitial* RewardedInterstitial(std::size_t i) const {
        return manager->RewardedInterstitialADS.at(i).get();
    }
    MBanner* Banner(std::size_t i) const { return manager->BannerADS.at(i).get(); }
    MOpenApp* OpenApp(std::size_t i) const { return manager->OpenAppADS.at(i).get(); }

private:
    int sink_ = 0;
};
