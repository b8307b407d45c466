/*
 * Checks the layer between the game's ad objects and whichever ad network is installed. A load
 * goes to the network that is current at that moment, its answers wait in a queue until Pump, and
 * the loaded ad stays tied to the network that filled it. The tests swap networks through
 * AdNetwork::Install to show that extra answers are held back and that a swap does not disturb ads
 * already loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptedNetworkFixture.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/SimulatedAdNetwork.h"
#include "platform/engine/Debug.h"

using namespace adsdk;

namespace {

// A network that misbehaves: it answers each load twice, both ways, and reports on an ad it
// never filled.
class UnrulyNetwork final : public AdNetwork {
public:
    // The answers come from inside Load, before LoadAd has returned. The first one settles the
    // request, so the second ad and the failure arrive for a request that is no longer pending.
    void Load(const LoadRequest& request, std::shared_ptr<AdListener> listener) override {
        listener->OnLoaded(request.id, {.adId = "a", .adUnitId = request.adUnitId, .format = request.format});
        listener->OnLoaded(request.id, {.adId = "b", .adUnitId = request.adUnitId, .format = request.format});
        listener->OnFailedToLoad(request.id, AdError(AdError::kNoFill, "No fill."));
        listener->OnPresented("someone else's ad");
    }
    void Show(const std::string&) override {}
    // Keeps the ids in order, so a test can tell exactly which ads were handed back.
    void Release(const std::string& adId) override { released.push_back(adId); }
    std::vector<std::string> released;
};

using AdNetworkTest = ScriptedNetworkFixture;

}  // namespace

TEST_F(AdNetworkTest, TheGameSeesOneAnswerPerLoadWhateverTheNetworkSends) {
    auto unruly = std::make_shared<UnrulyNetwork>();
    AdNetwork::Install(unruly);
    InterstitialAd ad("unit");
    int loaded = 0, failed = 0, opening = 0;
    ad.Loaded.Add([&] { ++loaded; });
    ad.FailedToLoad.Add([&](const AdError&) { ++failed; });
    ad.Opening.Add([&] { ++opening; });
    engine::LogCapture log;
    ad.LoadAd({});
    Pump();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(opening, 0);
    // "a" is missing from the list because the interstitial still holds it. Without the release of
    // "b", the network would keep an ad that nobody can show.
    EXPECT_EQ(unruly->released, std::vector<std::string>{"b"});  // the surplus ad goes back
    EXPECT_TRUE(log.Contains("not pending"));
}

TEST_F(AdNetworkTest, AdsStayWithTheNetworkThatFilledThemWhenAnotherIsInstalled) {
    InterstitialAd ad("unit");
    ad.LoadAd({});
    const std::string adId = network->Fill();
    Pump();
    auto second = std::make_shared<ScriptedAdNetwork>();
    AdNetwork::Install(second);
    EXPECT_EQ(AdNetwork::Current(), second);
    // The second network is current by now, yet Show has to reach the first, since the second
    // knows nothing of this ad id.
    ad.Show();
    EXPECT_EQ(network->Shows(), std::vector<std::string>{adId});
    InterstitialAd fresh("unit");
    fresh.LoadAd({});
    EXPECT_EQ(second->PendingLoads().size(), 1u);
}

TEST_F(AdNetworkTest, WithNothingInstalledTheSimulatedNetworkIsTheDefault) {
    AdNetwork::Install(nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<SimulatedAdNetwork>(AdNetwork::Current()), nullptr);
    // Repeated calls return the same object. A new network on each call would lose track of loads
    // and ads held by the one before.
    EXPECT_EQ(AdNetwork::Current(), AdNetwork::Current());
}
