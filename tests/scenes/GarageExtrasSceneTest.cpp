/*
 * Opens the assembled garage and driving scenes and checks the extras around the cars: the rewards
 * for coming back, skins, rims and paint, and the autoplay that goes through them. Each test
 * writes the player's saved values before it calls Open, because the scenes start from them. It
 * then reads the result from components found in the scene, from the saved values or from the log.
 */
#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "core/PrefKeysManager.h"
#include "core/PrefsStore.h"
#include "driving/GameManager.h"
#include "garage/CarBody.h"
#include "garage/CarSkins.h"
#include "garage/ColorPicker.h"
#include "garage/DailyRewards.h"
#include "garage/MenuManager.h"
#include "garage/ObjectDragRotate.h"
#include "garage/RingParent.h"
#include "garage/SkinsMenu.h"
#include "platform/engine/CalendarClock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/VirtualClock.h"
#include "platform/legacy/ItemShop.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "scenes/content/PaintPalette.h"
#include "scenes/content/RimRange.h"
#include "support/DirectedScenes.h"
#include "support/GameTest.h"
#include "support/GameTimeServices.h"
#include "support/ReturningPlayer.h"

using engine::CalendarClock;
using engine::GameObject;

namespace {

class GarageExtrasSceneTest : public GameTest {
protected:
    // Answers whether the scene came up, so callers assert on it. Any index other than the
    // garage's is waited for as Driving, so a third scene would need a name of its own here.
    bool Open(int scene, bool autoplay = false) {
        if (autoplay)
            test_support::RegisterDirectedScenes();
        else
            scenes::GameScenes::Register();
        engine::SceneManager::LoadSceneAsync(scene);
        const std::string name = scene == scenes::GameScenes::kGarage ? "Garage" : "Driving";
        const bool arrived = RunFramesUntilScene(name);
        RunFrames(3);
        return arrived;
    }
};

TEST_F(GarageExtrasSceneTest, ANewPlayersGarageWelcomesAndOffersSkinsRimsAndRememberedPaint) {
    test_support::RegisteredPlayer();  // the welcome waits for the consent and the name
    ASSERT_TRUE(Open(scenes::GameScenes::kGarage));
    auto* rewards = engine::FindObjectOfType<TavriPlugins::DailyRewards>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->StartingReward->activeSelf());
    EXPECT_FALSE(rewards->RewardObjectDaily->activeSelf());

    // The true lets the search find inactive objects too, and the garage screen with this menu has
    // not been opened yet.
    auto* skins = engine::FindObjectOfType<SkinsMenu>(true);
    ASSERT_NE(skins, nullptr);
    EXPECT_TRUE(skins->buttons.empty());  // it starts with the garage screen
    GameObject::Find("GarageCanvas/MainMenu/GarageButton")->GetComponent<ui::Button>()->Click();
    // The button list, empty until now, is filled once the opened screen has had a frame.
    RunFrames(1);
    ASSERT_EQ(skins->buttons.size(), 5u);
    // This compares the texture objects themselves: with no skin saved, the car wears the first
    // one in the menu's list.
    EXPECT_EQ(MenuManager::menuManager->CurrentCarBody()->carbodyMaterial->mainTexture(), skins->skins[0]);

    auto* shop = engine::FindObjectOfType<legacy::ItemShop>(true);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->ringLocks.size(), static_cast<size_t>(scenes::RimRange::kCount));
    // The first rim comes with the car and has no lock, while the next one must be bought.
    EXPECT_FALSE(shop->ringLocks[0]->activeSelf());
    EXPECT_TRUE(shop->ringLocks[1]->activeSelf());

    auto* picker = engine::FindObjectOfType<ColorPicker>(true);
    ASSERT_NE(picker, nullptr);
    // The order counts as well as the colours, because paint is saved as an index: in the next
    // test CarColor2 = 4 must give kColors[4].
    EXPECT_EQ(picker->Colors,
              std::vector<engine::Color>(scenes::PaintPalette::kColors.begin(), scenes::PaintPalette::kColors.end()));
    GameObject* player = GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->GetComponent<ObjectDragRotate>(), nullptr);
}

TEST_F(GarageExtrasSceneTest, TheChosenSkinRimAndColourAreOnTheCarInTheDrivingScene) {
    // The keys carry the car's number, here 2. In 2Ring2 the first number is the car and the
    // second the rim, while 2RingID holds the rim that is worn.
    PrefsStore::SetInt(PrefKeys::CURRENT_CAR_KEY, 2);
    PrefsStore::SetInt("skin2", 3);
    PrefsStore::SetInt("CarColor2", 4);
    PrefsStore::SetInt("2Ring2", 3);  // bought
    PrefsStore::SetInt("2RingID", 2);
    PrefsStore::SetInt("currentring", 4);  // the garage's last preview, which the road ignores
    ASSERT_TRUE(Open(scenes::GameScenes::kDriving));
    GameManager* game = engine::FindObjectOfType<GameManager>();
    ASSERT_NE(game, nullptr);
    // The container's children stand in the order of the car numbers, so the saved car 2 is child
    // 2.
    GameObject* car = game->CarsContainer->transform()->GetChild(2)->gameObject();
    ASSERT_TRUE(car->activeSelf());
    const auto& material = car->GetComponentInChildren<CarBody>(true)->carbodyMaterial;
    auto texture = std::dynamic_pointer_cast<render::Texture2D>(material->mainTexture());
    ASSERT_NE(texture, nullptr);
    // Comparing pixels holds whether or not Load hands out the same texture object that the car
    // wears.
    EXPECT_EQ(texture->GetPixels32(), CarSkins::Load(2)[3]->GetPixels32());
    EXPECT_EQ(material->color(), scenes::PaintPalette::kColors[4]);
    const auto wheels = car->GetComponentsInChildren<RingParent>();
    ASSERT_EQ(wheels.size(), 4u);
    for (RingParent* wheel : wheels) {
        // Each wheel carries all the rims as children, Rim0 and up, and only Rim2 may be active.
        // Had the road followed the preview in currentring, Rim4 would show instead.
        EXPECT_EQ(wheel->currentRing(), 2);
        for (int i = 0; i < scenes::RimRange::kCount; ++i)
            EXPECT_EQ(wheel->transform()->Find("Rim" + std::to_string(i))->gameObject()->activeSelf(), i == 2);
    }
}

TEST_F(GarageExtrasSceneTest, ClosingTheDailyPanelStillGrantsTheRewardOnce) {
    const auto now = CalendarClock::SystemNow();
    // Both stamps are worked out from one reading of the clock: the general one is two hours old,
    // the daily one a full day, which makes the daily reward due.
    PrefsStore::SetString(TavriPlugins::PrefKeysManager::TIME_STAMP_KEY,
                          CalendarClock::Format(now - std::chrono::hours(2)));
    PrefsStore::SetString(TavriPlugins::PrefKeysManager::TIME_STAMP_DAILY_KEY,
                          CalendarClock::Format(now - std::chrono::hours(24)));
    test_support::RegisteredPlayer();
    ASSERT_TRUE(Open(scenes::GameScenes::kGarage));
    GameObject* panel = GameObject::Find("GarageCanvas/DailyReward");
    ASSERT_NE(panel, nullptr);
    // The amount is read from the panel's label, so the test does not depend on how many coins are
    // offered. std::stoi throws if the label does not start with a number.
    const int coins = std::stoi(panel->transform()->Find("Coins")->gameObject()->GetComponent<ui::Text>()->text);
    panel->transform()->Find("Close")->gameObject()->GetComponent<ui::Button>()->Click();
    EXPECT_FALSE(panel->activeSelf());
    // The player starts with 1000 coins, and closing the panel adds the reward just as claiming it
    // would.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::MONEY_KEY), 1000 + coins);
    // Click is called on the button itself although its panel is closed; the total has to stay
    // where it was.
    panel->transform()->Find("Claim")->gameObject()->GetComponent<ui::Button>()->Click();
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::MONEY_KEY), 1000 + coins);
}

TEST_F(GarageExtrasSceneTest, OnARewardDayTheAutoplayClaimsItDressesItsCarAndThenShops) {
    // Made before the scene opens, so that the autoplay's first lines are caught as well.
    engine::LogCapture log;
    const auto now = CalendarClock::SystemNow();
    PrefsStore::SetString(TavriPlugins::PrefKeysManager::TIME_STAMP_KEY,
                          CalendarClock::Format(now - std::chrono::hours(30)));
    PrefsStore::SetString(TavriPlugins::PrefKeysManager::TIME_STAMP_DAILY_KEY,
                          CalendarClock::Format(now - std::chrono::hours(25)));
    test_support::GameTimeServices services;  // an ad that comes up on the way plays out on the game's time
    ASSERT_TRUE(Open(scenes::GameScenes::kGarage, true));
    // The result of the wait is not used. If the time runs out, the checks below show which step
    // is missing, and the last one repeats this condition.
    engine.RunUntil([&] { return log.Contains("Autoplay: starting the missions"); }, 120.0);
    // Only the start of the line is compared, as the number of coins follows it.
    EXPECT_TRUE(log.Contains("Autoplay: claimed the daily reward of "));
    EXPECT_TRUE(log.Contains("Autoplay: previewed 5 skins of Pebble"));
    EXPECT_TRUE(log.Contains("Autoplay: bought skin 1 of Pebble for 300 coins"));
    EXPECT_TRUE(log.Contains("Autoplay: bought rim 1 for Pebble for 150 coins"));
    // A bought skin is saved as the text "false" under the car's and the skin's number, unlike the
    // rim, which is saved as a number.
    EXPECT_EQ(PrefsStore::GetString("cs0sku1"), "false");
    // The default of -1 is no rim's number, so a key that was never written cannot pass for rim 1.
    EXPECT_EQ(PrefsStore::GetInt("0RingID", -1), 1);
    EXPECT_EQ(PrefsStore::GetInt("currentring", -1), 1);
    EXPECT_TRUE(log.Contains("Autoplay: starting the missions"));
}

}  // namespace
