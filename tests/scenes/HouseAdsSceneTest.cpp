/*
 * Follows the house ads from the feed to the screen. The fixture opens the garage, waits until the
 * registry has fetched its feed and gives the presenters time to take their records; the tests
 * then look at the registry, its full-screen layer and countdown, and the log. One test swaps in a
 * feed from a local HTTP server, and another leaves the closing to a scripted player.
 * Configuration has to be changed before OpenGarage, which returns only after the fetch or a
 * timeout.
 */
#include <gtest/gtest.h>

#include "ads/AdmobManager.h"
#include "ads/ConditionalAdRequest.h"
#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "houseads/HouseAdFeedWriter.h"
#include "houseads/NewA.h"
#include "houseads/NewASlave.h"
#include "houseads/NewAd.h"
#include "houseads/NewAdTimer.h"
#include "houseads/NewCrypt.h"
#include "platform/app/Config.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SimulatedInput.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/DirectedScenes.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

using Kind = NewAd::AdTypes;

// The house ads as the game ships them: the shipped configuration's address, the sample feed
// under the assets folder, the garage's and the driving screen's presenters.
class HouseAdsSceneTest : public GameTest {
protected:
    // As a member it exists before the constructor's body and before a scene loads, so messages
    // written during loading can be checked too.
    engine::LogCapture log;

    // Configuration and application state are static. Without the reset, a feed address set by one
    // test or a link opened in another could carry over within a run, and the check for exactly
    // one opened URL would depend on test order.
    HouseAdsSceneTest() {
        app::Config::Reset();
        engine::Application::ResetState();
    }

    // With directed set, the scenes come with the scripted player. The checks here are EXPECTs
    // because ASSERT needs a function that returns void; a failure therefore does not stop the
    // test, and callers assert the returned pointer themselves.
    NewAd* OpenGarage(bool directed = false) {
        if (directed)
            test_support::RegisterDirectedScenes();
        else
            scenes::GameScenes::Register();
        engine::SceneManager::LoadScene(scenes::GameScenes::kGarage);
        EXPECT_TRUE(RunFramesUntilScene("Garage"));
        // The registry is asked for anew on each poll, as it may not exist in the first frames.
        EXPECT_TRUE(RunFramesUntil([] { return NewAd::Singleton() && NewAd::Singleton()->adFetched; }));
        // The presenters asked when they started, perhaps before the feed was in: they ask again
        // every refreshRate seconds.
        RunFor(3.1);
        return NewAd::Singleton();
    }

    // Inactive presenters are included. The pointers belong to the loaded scene, so the list is
    // fetched again after a scene change.
    static std::vector<NewA*> Presenters(Kind kind) {
        std::vector<NewA*> found;
        for (NewA* p : engine::FindObjectsOfType<NewA>(true))
            if (p->AdType == kind) found.push_back(p);
        return found;
    }
};

TEST_F(HouseAdsSceneTest, TheGarageShowsTheSampleFeedsBannerAndIconWithoutANetwork) {
    NewAd* registry = OpenGarage();
    ASSERT_NE(registry, nullptr);
    EXPECT_FALSE(registry->isError);
    EXPECT_EQ(registry->AdObjects.size(), 6u);
    EXPECT_TRUE(log.Contains("House ads: 6 ads registered from the feed (1 full-screen, 2 banners, 3 icons)"));

    const auto banners = Presenters(Kind::Banner250x350);
    ASSERT_EQ(banners.size(), 1u);
    NewA* banner = banners[0];
    EXPECT_TRUE(banner->isRegistered);
    EXPECT_EQ(banner->ads->size(), 2u);
    EXPECT_TRUE(banner->UiImage->enabled());
    ASSERT_EQ(banner->slaves.size(), 3u);
    // Two banners for three slots: the slots go round the records after the shown one.
    const int next = (banner->LinkIndex + 1) % 2;
    // With LinkIndex 0, next is 1: slot 0 takes record 1, slot 1 comes back to record 0, and slot
    // 2 takes record 1 again. That is why slots 0 and 2 must agree.
    ASSERT_TRUE(banner->slaves[0]->adObject && banner->slaves[2]->adObject);
    EXPECT_EQ(banner->slaves[0]->adObject->bundleId, (*banner->ads)[next].bundleId);
    EXPECT_EQ(banner->slaves[2]->adObject->bundleId, (*banner->ads)[next].bundleId);

    const auto icons = Presenters(Kind::Icon200x200);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->ads->size(), 3u);
    icons[0]->UiImage->GetComponent<ui::Button>()->Click();
    ASSERT_EQ(engine::Application::openedURLs().size(), 1u);
    // The expected address is read through LinkIndex, so the check holds whichever of the three
    // icons is showing.
    EXPECT_EQ(engine::Application::openedURLs()[0], (*icons[0]->ads)[icons[0]->LinkIndex].appUrl);
    EXPECT_TRUE(log.Contains("Open URL: https://play.google.com/store/apps/details?id=com.brimvale."));
}

TEST_F(HouseAdsSceneTest, TheFullScreenAdOpensOverEitherSceneAndClosesAfterItsCountdown) {
    NewAd* registry = OpenGarage();
    ASSERT_NE(registry, nullptr);
    ui::Canvas* layer = registry->fullscreenCanvas.get();
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->enabled());
    ASSERT_TRUE(registry->fullscreenNewA);
    EXPECT_TRUE(registry->fullscreenNewA->isRegistered);

    registry->ShowFullScreen();  // the ads manager's last fallback
    EXPECT_TRUE(layer->enabled());
    NewAdTimer* countdown = NewAdTimer::Instance.get();
    ASSERT_NE(countdown, nullptr);
    auto* close = countdown->adCloseBtn->GetComponent<ui::Button>();
    close->Click();  // not yet
    EXPECT_TRUE(layer->enabled());
    RunFrames(1);
    EXPECT_EQ(countdown->timeText->text, "4");
    // The countdown goes from 4 in one-second steps, so the X is due after about four seconds; the
    // extra 0.1 leaves room for frame steps.
    RunFor(4.1);
    EXPECT_EQ(countdown->timeText->text, "X");
    // A player's press on the X, which lies over the close button, closes the ad.
    input::SimulatedInput& pointer = input::InputSystem::Get().simulated();
    // A simulated press goes by what lies under the pointer, which a direct Click() does not test.
    // Press and release get a frame each so that both are seen.
    pointer.MovePointer(close->GetComponent<ui::RectTransform>()->screenRect().center());
    pointer.PressMouseButton(0);
    RunFrames(1);
    pointer.ReleaseMouseButton(0);
    RunFrames(1);
    EXPECT_FALSE(layer->enabled());
    EXPECT_TRUE(log.Contains("House ads: the full-screen house ad was closed"));

    // The layer and its registry last the whole run: the driving scene has them too, and its
    // own presenters get their records.
    engine::SceneManager::LoadScene(scenes::GameScenes::kDriving);
    ASSERT_TRUE(RunFramesUntilScene("Driving"));
    RunFrames(2);
    // The same pointer as before the load shows that the registry was kept, not replaced by an
    // equal one.
    EXPECT_EQ(NewAd::Singleton(), registry);
    registry->ShowFullScreen();
    EXPECT_TRUE(layer->enabled());
    for (Kind kind : {Kind::Banner250x350, Kind::Icon200x200}) {
        const auto presenters = Presenters(kind);
        ASSERT_EQ(presenters.size(), 1u);
        EXPECT_TRUE(presenters[0]->isRegistered);
    }

    // Back in the garage: its copy of the registry removes itself, no second download.
    engine::SceneManager::LoadScene(scenes::GameScenes::kGarage);
    ASSERT_TRUE(RunFramesUntilScene("Garage"));
    // The garage's own copy gets a few frames to go before the registries are counted.
    RunFrames(3);
    EXPECT_EQ(engine::FindObjectsOfType<NewAd>(true).size(), 1u);
    EXPECT_EQ(log.Count("House ads: 6 ads registered from the feed (1 full-screen, 2 banners, 3 icons)"), 1);
}

TEST_F(HouseAdsSceneTest, TheScriptedPlayerClosesTheFullScreenAdOnceItsCountdownEnds) {
    NewAd* registry = OpenGarage(true);
    ASSERT_NE(registry, nullptr);
    ui::Canvas* layer = registry->fullscreenCanvas.get();
    registry->ShowFullScreen();
    // Two seconds fall inside the countdown from 4, and the 4.5 seconds reached below fall after
    // its end. The test never clicks, so the closing has to come from the scripted player.
    RunFor(2.0);
    EXPECT_TRUE(layer->enabled());
    RunFor(2.5);
    EXPECT_FALSE(layer->enabled());
    EXPECT_TRUE(log.Contains("Autoplay: house ad countdown 4"));
    EXPECT_TRUE(log.Contains("Autoplay: house ad countdown 1"));
    EXPECT_TRUE(log.Contains("Autoplay: closing the house ad (X)"));
}

TEST_F(HouseAdsSceneTest, AFeedWithoutAFullScreenAdOpensNothingAndTheConditionalShowGoesOn) {
    LoopbackServer http;
    // One banner and one icon, with no full-screen entry: the registry still fills up, but there
    // is nothing for the full-screen layer.
    std::vector<HouseAdFeedWriter::Entry> entries(2);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        render::Texture2D picture(20, 10);
        entries[i] = {i == 0 ? Kind::Banner250x350 : Kind::Icon200x200, picture.EncodeToPNG(),
                      "com.brimvale.app" + std::to_string(i)};
    }
    const std::string body = HouseAdFeedWriter::Body(entries, NewCrypt::myepcode());
    http.server.Get("/feed",
                    [&body](const httplib::Request&, httplib::Response& res) { res.set_content(body, "text/plain"); });
    ASSERT_TRUE(http.Start());
    // The setting holds the address in protected form, made with the same key as the body. It is
    // set after the fixture's reset and before the garage opens, or the shipped feed would be
    // used.
    app::Config::Set("houseads.feed_url", HouseAdFeedWriter::Protect(http.Url("/feed"), NewCrypt::myepcode()));
    PrefsStore::SetBool(PrefKeys::PRIVACY_KEY, true);
    PrefsStore::SetBool(PrefKeys::TERMSNCONDITIONS_KEY, true);
    NewAd* registry = OpenGarage();
    ASSERT_NE(registry, nullptr);
    ASSERT_EQ(registry->AdObjects.size(), 2u);
    std::vector<std::string> picked;
    // The callback writes to the local picked and the event is static, so it must be unsubscribed
    // before the test returns. No ASSERT stands in between, because its early return would skip
    // that.
    const auto id = AdmobManager::OnConditionalShow.Subscribe([&](std::string what) { picked.push_back(what); });
    ConditionalAdRequest::Raise();  // nothing of the networks is ready: it comes to the house ad
    RunFrames(2);
    AdmobManager::OnConditionalShow.Unsubscribe(id);
    EXPECT_FALSE(registry->fullscreenCanvas->enabled());
    // Comparing the whole list also checks that the request was answered once and not twice.
    EXPECT_EQ(picked, (std::vector<std::string>{"nothing (no house ad)"}));
    EXPECT_TRUE(log.Contains("No house ad is available to show"));
    EXPECT_FALSE(log.Contains("House ads: showing the full-screen house ad"));
}

}  // namespace
