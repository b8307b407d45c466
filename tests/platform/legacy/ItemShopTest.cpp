/*
 * Buys rims through the shop and checks the stored keys, the coins and the state of the purchase
 * window. Offer chooses a rim and opens the window; BuyItem then charges the stored "Coins" and
 * records the rim for the shop's current car. The listeners note the outcome in purchases or
 * notEnough. Balances are written straight to PlayerPrefs, which the shop reads when it sells.
 */
#include <gtest/gtest.h>

#include "platform/legacy/ItemShop.h"
#include "platform/legacy/MoneyDisplay.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "support/GameTest.h"

using legacy::ItemShop;
using prefs::PlayerPrefs;

namespace {

class ItemShopTest : public GameTest {
protected:
    ItemShop* shop = Make("ItemShop")->AddComponent<ItemShop>();
    legacy::MoneyDisplay* money = Make("Money")->AddComponent<legacy::MoneyDisplay>();
    engine::GameObject* window = Make("Window");
    engine::GameObject* back = Make("Back");
    int notEnough = 0;
    std::vector<int> purchases;

    ItemShopTest() {
        // The position is the rim's id: rim 0 is free, rim 2 costs 400, and an id of 3 or more has
        // no price.
        shop->ringPrices = {0, 150, 400};
        for (int i = 0; i < 3; ++i) shop->itemButtons.emplace_back(ui::Widgets::MakeButton(nullptr, "Rim", "").button);
        shop->purchaseWindow = window;
        shop->backButton = back;
        shop->purchaseText = Make("Offer")->AddComponent<ui::Text>();
        window->SetActive(false);
        shop->onNotEnoughMoney.AddListener([this] { ++notEnough; });
        shop->onPurchased.AddListener([this](int car) { purchases.push_back(car); });
        // Car 7 becomes the prefix of the stored keys, as in "7Ring1" and "7RingID".
        shop->SetCarIndex(7);
        // The components get their first frame before a test writes its own balance.
        RunFrames(1);
    }
    // Id and type are set before the window opens, because the offer's text is made from them.
    void Offer(int rim) {
        shop->itemId = rim;
        shop->itemType = ItemShop::ItemType::Rim;
        shop->ShowPurchaseWindow(true);
    }
    bool ItemButtonsInteractable() const {
        for (const auto& b : shop->itemButtons)
            if (!b->interactable()) return false;
        return true;
    }
};

TEST_F(ItemShopTest, ThePurchaseWindowHidesTheBackButtonAndRestsTheItemButtonsWhileOpen) {
    Offer(2);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_FALSE(back->activeSelf());
    EXPECT_FALSE(ItemButtonsInteractable());
    EXPECT_EQ(shop->purchaseText->text, "RIM 2: 400");
    shop->ShowPurchaseWindow(false);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(back->activeSelf());
    EXPECT_TRUE(ItemButtonsInteractable());
}

TEST_F(ItemShopTest, ABoughtRimIsStoredForTheShopsCarAndPaidOnceHoweverOftenBuyIsPressed) {
    PlayerPrefs::SetInt("Coins", 400);
    Offer(1);
    shop->BuyItem();
    // The second press must change nothing: 400 - 150 leaves 250, where a second charge would
    // leave 100.
    shop->BuyItem();
    EXPECT_EQ(PlayerPrefs::GetInt("7Ring1"), ItemShop::kBought);
    EXPECT_EQ(PlayerPrefs::GetInt("7RingID", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 250);
    EXPECT_EQ(purchases, std::vector<int>{7});
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(shop->IsRingBought(7, 1));
    EXPECT_FALSE(shop->IsRingBought(6, 1));
    // Nothing was stored for car 6; the rim with price 0 counts as bought for it anyway.
    EXPECT_TRUE(shop->IsRingBought(6, 0));
}

TEST_F(ItemShopTest, AtExactlyThePriceTheRimIsBoughtAndOneCoinShortNothingIsStored) {
    PlayerPrefs::SetInt("Coins", 399);
    Offer(2);
    shop->BuyItem();
    EXPECT_EQ(notEnough, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("7Ring2"));
    EXPECT_FALSE(PlayerPrefs::HasKey("7RingID"));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 399);
    EXPECT_TRUE(window->activeSelf());  // the player may close it or earn the coin

    PlayerPrefs::SetInt("Coins", 400);  // granted elsewhere meanwhile
    // A refused purchase leaves the offer standing, so buying works without opening the window
    // again, and a balance equal to the price is enough.
    shop->BuyItem();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("7Ring2"), ItemShop::kBought);
}

TEST_F(ItemShopTest, PartsItDoesNotSellAreRefusedAndNothingIsCharged) {
    PlayerPrefs::SetInt("Coins", 5000);
    // Set by hand, since Offer always asks for a rim.
    shop->itemId = 1;
    shop->itemType = ItemShop::ItemType::Spoiler;
    shop->ShowPurchaseWindow(true);
    shop->BuyItem();
    // Rim 9 lies beyond the three prices, so this is refused for its id where the spoiler was
    // refused for its type.
    Offer(9);
    shop->BuyItem();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 5000);
    EXPECT_TRUE(purchases.empty());
    EXPECT_FALSE(window->activeSelf());
}

}  // namespace
