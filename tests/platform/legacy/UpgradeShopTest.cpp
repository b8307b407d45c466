/*
 * Checks the sale of car upgrades: price, stored level, labels and events. ItemShop says which car
 * is meant, UpgradeShop works out the price from that car's stored level, and the coins come from
 * the same balance that MoneyDisplay keeps. A sale writes the new level under the upgrade's name
 * plus the car index and tells the listeners which car changed. The fixture builds all three
 * components and runs one frame before each test, which also gives the player the starting 1000
 * coins.
 */
#include <gtest/gtest.h>

#include "platform/legacy/ItemShop.h"
#include "platform/legacy/MoneyDisplay.h"
#include "platform/legacy/UpgradeShop.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

using legacy::UpgradeShop;
using prefs::PlayerPrefs;
using Upgrade = UpgradeShop::Upgrade;

namespace {

class UpgradeShopTest : public GameTest {
protected:
    legacy::MoneyDisplay* money = Make("Money")->AddComponent<legacy::MoneyDisplay>();
    legacy::ItemShop* items = Make("Items")->AddComponent<legacy::ItemShop>();
    UpgradeShop* shop = nullptr;
    std::vector<int> upgradedCars;
    int shortOfMoney = 0;

    void SetUp() override {
        engine::GameObject* holder = Make("Upgrades");
        // The holder stays inactive while prices, labels and listeners are filled in, so the shop
        // first becomes active with everything it needs.
        holder->SetActive(false);
        shop = holder->AddComponent<UpgradeShop>();
        // Prices and labels are indexed in the order Engine, Speed, Brake, Nitro, FuelTank; the
        // tests below rely on it when they read slot 2 for Brake.
        shop->basePrices = {400, 500, 250, 300, 200};
        for (int i = 0; i < UpgradeShop::kUpgradeCount; ++i) {
            shop->levelTexts[i] = Make("Level")->AddComponent<ui::Text>();
            shop->priceTexts[i] = Make("Price")->AddComponent<ui::Text>();
        }
        shop->onUpgraded.AddListener([this](int car) { upgradedCars.push_back(car); });
        shop->onNotEnoughMoney.AddListener([this] { ++shortOfMoney; });
        holder->SetActive(true);
        RunFrames(1);
    }
};

TEST_F(UpgradeShopTest, LevelsAreStoredPerCarIndexUnderTheKeysTheCarsRead) {
    const std::pair<Upgrade, const char*> keys[] = {
        {Upgrade::Engine, "Engine7"}, {Upgrade::Speed, "Speed7"},       {Upgrade::Brake, "Brake7"},
        {Upgrade::Nitro, "Nitro7"},   {Upgrade::FuelTank, "FuelTank7"},
    };
    for (const auto& [upgrade, key] : keys) EXPECT_EQ(UpgradeShop::LevelKey(upgrade, 7), key);

    items->SetCarIndex(3);
    ASSERT_TRUE(shop->Buy(Upgrade::Brake));
    EXPECT_EQ(PlayerPrefs::GetInt("Brake3", -1), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("Brake0"));
    EXPECT_EQ(upgradedCars, std::vector<int>{3});
    // The first Brake level costs 250, taken from the starting 1000.
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 750);
    EXPECT_EQ(shop->levelTexts[2]->text, "1/10");
    EXPECT_EQ(shop->priceTexts[2]->text, "500");  // level 2 costs two steps
}

TEST_F(UpgradeShopTest, EachLevelCostsOneMoreStepAndTheCapStopsSales) {
    PlayerPrefs::SetInt("Coins", 1000000);
    money->Refresh();
    int paid = 0;
    for (int level = 1; level <= UpgradeShop::kMaxLevel; ++level) {
        // The price is the base times the level being bought: 500, 1000 and so on up to 5000. The
        // ten levels cost 27500 together, far more than the starting coins, hence the million
        // above.
        EXPECT_EQ(shop->Price(Upgrade::Speed), 500 * level);
        paid += shop->Price(Upgrade::Speed);
        ASSERT_TRUE(shop->Buy(Upgrade::Speed));
    }
    EXPECT_TRUE(shop->IsMaxed(Upgrade::Speed));
    EXPECT_FALSE(shop->Buy(Upgrade::Speed));
    EXPECT_EQ(PlayerPrefs::GetInt("Speed0"), UpgradeShop::kMaxLevel);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1000000 - paid);
    EXPECT_EQ(shop->priceTexts[1]->text, "MAX");
    EXPECT_EQ(shop->levelTexts[1]->text, "10/10");
}

TEST_F(UpgradeShopTest, TooFewCoinsSellsNothingAndSaysSo) {
    // One coin short of the tank's price of 200, so the level, the coins and the upgrade event
    // must all stay as they were.
    PlayerPrefs::SetInt("Coins", 199);
    EXPECT_FALSE(shop->Buy(Upgrade::FuelTank));
    EXPECT_EQ(shortOfMoney, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("FuelTank0"));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 199);
    EXPECT_TRUE(upgradedCars.empty());

    PlayerPrefs::SetInt("Coins", 200);
    EXPECT_TRUE(shop->Buy(Upgrade::FuelTank));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
}

TEST_F(UpgradeShopTest, TheLabelsFollowTheCarTheItemShopPointsAtAndOddStoredLevelsReadWithinTheRange) {
    PlayerPrefs::SetInt("Engine2", 4);
    PlayerPrefs::SetInt("Nitro2", 99);
    PlayerPrefs::SetInt("Brake2", -3);
    // Changing the car refreshes the labels at once, with no frame in between. Engine at level 4
    // offers the fifth for 5 x 400 = 2000, while 99 reads as 10 and -3 as 0.
    items->SetCarIndex(2);
    EXPECT_EQ(shop->levelTexts[0]->text, "4/10");
    EXPECT_EQ(shop->priceTexts[0]->text, "2000");
    EXPECT_EQ(shop->levelTexts[3]->text, "10/10");
    EXPECT_EQ(shop->levelTexts[2]->text, "0/10");
    // Car 0 has no stored level, which reads as 0, so nothing of car 2 may linger on the labels.
    items->SetCarIndex(0);
    EXPECT_EQ(shop->levelTexts[0]->text, "0/10");

    shop->BuyUpgrade(9);  // no such upgrade: nothing happens
    EXPECT_TRUE(upgradedCars.empty());
}

}  // namespace
