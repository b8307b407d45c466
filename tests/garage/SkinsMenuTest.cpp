/*
 * Runs the skins menu in a garage of two cars and checks which skins it offers, what a press
 * previews, what a purchase takes from the stored coins and what is remembered for each car. Prefs
 * the menu should start from are written before the first frame, in which it builds its buttons;
 * only then can a test press or buy. Outcomes are read from the menu's parallel lists, from the
 * objects under the row and from PrefsStore.
 */
#include <gtest/gtest.h>

#include "core/PrefsStore.h"
#include "garage/CarSkins.h"
#include "garage/SkinsFixture.h"
#include "platform/app/Config.h"
#include "platform/engine/Debug.h"

namespace {

class SkinsMenuTest : public SkinsFixture {
protected:
    // Finds the button by name, which is the skin's index, so Press(3) clicks the fourth skin. The
    // click reaches SkinButton::SetSkin through the listener the fixture's template adds. The
    // index must exist: the result of Find is used unchecked.
    void Press(int skin) {
        row->transform()->Find(std::to_string(skin))->gameObject()->GetComponent<ui::Button>()->Click();
    }
};

TEST_F(SkinsMenuTest, TwoOwnAndThreeGeneralSkinsGiveFiveButtonsWithOnlyTheFirstFreeAndShown) {
    BuildSkins();
    RunFrames(1);
    ASSERT_EQ(skins->buttons.size(), 5u);
    ASSERT_EQ(row->transform()->childCount(), 5);
    // The car's own folder comes first and the general one follows, so index 2 is the first
    // general skin.
    const char* textures[] = {"a", "b", "g1", "g2", "g3"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(skins->buttons[i]->gameObject()->name(), std::to_string(i));
        EXPECT_EQ(skins->skins[i]->name, textures[i]);
        auto sprite = skins->buttons[i]->GetComponent<ui::Image>()->sprite;
        ASSERT_NE(sprite, nullptr);
        // On the 400 x 970 texture, 100 + 300 ends at the right edge, and y 670 leaves 300 rows up
        // to 970.
        EXPECT_EQ(sprite->rect().x, 100.0f);
        EXPECT_EQ(sprite->rect().y, 670.0f);
        EXPECT_EQ(sprite->rect().width, 300.0f);
        EXPECT_EQ(skins->Locks[i], i != 0);
        EXPECT_EQ(skins->Prices[i], i == 0 ? 0 : kPrice);
        EXPECT_EQ(LockShown(i), i != 0);
    }
    EXPECT_EQ(BodyTexture(), "a");
    EXPECT_FALSE(skins->BuyButton->activeSelf());
}

TEST_F(SkinsMenuTest, PreviewingALockedSkinOffersItAndRestsTheShopUntilAFreeSkinIsShownAgain) {
    BuildSkins();
    PrefsStore::SetInt("skin0", 0);
    RunFrames(1);
    Press(3);
    EXPECT_EQ(BodyTexture(), "g2");
    EXPECT_TRUE(skins->BuyButton->activeSelf());
    EXPECT_FALSE(rimButton->interactable());
    // The -1 default tells a stored 0 from a missing key.
    EXPECT_EQ(PrefsStore::GetInt("skin0", -1), 0);  // a preview is not a choice
    Press(0);
    EXPECT_EQ(BodyTexture(), "a");
    EXPECT_FALSE(skins->BuyButton->activeSelf());
    EXPECT_TRUE(rimButton->interactable());
    EXPECT_EQ(PrefsStore::GetInt("skin0", -1), 0);
}

TEST_F(SkinsMenuTest, BuyingAtExactlyTheBalanceLeavesNothingAndOneCoinShortOffersFreeCoins) {
    struct Case {
        int coins;
        bool bought;
    };
    for (const Case c : {Case{kPrice, true}, Case{kPrice - 1, false}}) {
        SCOPED_TRACE(c.coins);
        // The first case stores cs0sku2, which the second expects to be absent, so each case
        // starts over before its coins are set.
        StartOver();
        PrefsStore::SetInt("Coins", c.coins);
        BuildSkins();
        RunFrames(1);
        Press(2);
        skins->BuySkin();
        EXPECT_EQ(PrefsStore::GetInt("Coins"), c.bought ? 0 : c.coins);
        EXPECT_EQ(skins->GetFreeMoney->activeSelf(), !c.bought);
        EXPECT_EQ(PrefsStore::HasKey("cs0sku2"), c.bought);
        // Without the purchase the stored choice is 0, not the -1 of a missing key, although skin
        // 2 was being previewed.
        EXPECT_EQ(PrefsStore::GetInt("skin0", -1), c.bought ? 2 : 0);
        EXPECT_EQ(LockShown(2), !c.bought);
        EXPECT_EQ(skins->BuyButton->activeSelf(), !c.bought);
        EXPECT_EQ(rimButton->interactable(), c.bought);
    }
}

TEST_F(SkinsMenuTest, PurchasesStartFromTheStoredCoinsSoGrantsMadeElsewhereAreKept) {
    BuildSkins();
    RunFrames(1);
    Press(1);
    skins->BuySkin();
    EXPECT_EQ(money->cachedBalance(), 1000 - kPrice);
    skins->BuySkin();  // a second press pays nothing more
    EXPECT_EQ(PrefsStore::GetInt("Coins"), 1000 - kPrice);

    PrefsStore::SetInt("Coins", 5000);  // a rewarded ad paid out behind the display's back
    Press(4);
    skins->BuySkin();
    // 5000 - 300 = 4700. Working from the 700 left by the first purchase would store 400 and lose
    // the grant.
    EXPECT_EQ(PrefsStore::GetInt("Coins"), 5000 - kPrice);
    // False under this key means bought. The true default makes a missing key fail the check.
    EXPECT_EQ(PrefsStore::GetBool("cs0sku1", true), false);
    EXPECT_EQ(PrefsStore::GetBool("cs0sku4", true), false);
    EXPECT_EQ(PrefsStore::GetInt("skin0"), 4);
}

TEST_F(SkinsMenuTest, BoughtSkinsStayUnlockedForTheirCarOnlyAndTheChoiceComesBack) {
    PrefsStore::SetBool("cs0sku3", false);
    PrefsStore::SetInt("skin0", 3);
    // Car 1 owns skin 2 while car 0 does not, so a key read for the wrong car shows up in the lock
    // checks.
    PrefsStore::SetBool("cs1sku2", false);
    BuildSkins();
    RunFrames(1);
    EXPECT_EQ(BodyTexture(), "g2");
    EXPECT_FALSE(LockShown(3));
    EXPECT_TRUE(LockShown(2));

    // The garage's car change rebuilds the buttons for that car, which has no skins of its own.
    menu->SelectCar(1);
    RunFrames(1);
    ASSERT_EQ(row->transform()->childCount(), 3);  // the old buttons are gone
    EXPECT_EQ(skins->skins[2]->name, "g3");
    EXPECT_TRUE(skins->Locks[1]);
    EXPECT_FALSE(skins->Locks[2]);
}

TEST_F(SkinsMenuTest, ALockLabelWithoutAPriceKeepsTheSkinFromBeingSold) {
    engine::LogCapture log;
    // Far more than any price, so a lack of coins cannot be why the sale is refused.
    PrefsStore::SetInt("Coins", 1000000);
    BuildSkins("FREE");
    RunFrames(1);
    EXPECT_TRUE(log.Contains("Skin lock label 'FREE' shows no price"));
    Press(1);
    skins->BuySkin();
    EXPECT_TRUE(skins->Locks[1]);
    EXPECT_EQ(PrefsStore::GetInt("Coins"), 1000000);
    EXPECT_TRUE(skins->GetFreeMoney->activeSelf());
}

}  // namespace

namespace {

TEST_F(SkinsMenuTest, SkinsPastTheCarsDecodedBudgetAreSkippedAndTheRestOffered) {
    // Room for three 400 x 970 skins decoded, four bytes a pixel.
    app::Config::Set("skins.max_decoded_bytes", std::to_string(3 * 400 * 970 * 4 + 1000));
    engine::LogCapture log;
    BuildSkins();
    RunFrames(1);
    // Restored before the first ASSERT, which would leave the test on failure with the small
    // budget still set.
    app::Config::Set("skins.max_decoded_bytes", std::to_string(CarSkins::kMaxDecodedBytes));
    ASSERT_EQ(skins->skins.size(), 3u);
    EXPECT_EQ(skins->skins[2]->name, "g1");
    EXPECT_EQ(skins->buttons.size(), 3u);
    for (const char* skipped : {"g2.png (400x970)", "g3.png (400x970)"})
        EXPECT_TRUE(log.Contains(std::string(skipped) + " would go past the decoded size its textures may take"))
            << skipped;
}

}  // namespace
