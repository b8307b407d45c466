/*
 * Checks the coin balance kept under the "Coins" preference and the label that shows it. The
 * display reads the stored number at start, on later frames and on Refresh, while AddCoins and
 * Spend change it and update the label at once. Other code may write the key directly, so the
 * stored number counts and the cached one is only a copy.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/legacy/MoneyDisplay.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

using legacy::MoneyDisplay;
using prefs::PlayerPrefs;

namespace {

class MoneyDisplayTest : public GameTest {
protected:
    ui::Text* label = Make("Coins")->AddComponent<ui::Text>();
    MoneyDisplay* Display() {
        auto* money = Make("Money")->AddComponent<MoneyDisplay>();
        money->moneyTexts.emplace_back(label);
        return money;
    }
};

TEST_F(MoneyDisplayTest, AFreshInstallStartsWithAThousandCoinsAndAStoredBalanceIsKeptEvenAtZero) {
    MoneyDisplay* money = Display();
    RunFrames(1);
    // The fallback of -1 tells a missing key from a stored 0, so this proves that the 1000 was
    // really written.
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", -1), 1000);
    EXPECT_EQ(money->cachedBalance(), 1000);
    EXPECT_EQ(label->text, "1,000");

    // Zero is a real balance: a second display must not take it for a fresh install and hand out
    // another 1000.
    PlayerPrefs::SetInt("Coins", 0);
    MoneyDisplay* second = Display();
    RunFrames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", -1), 0);
    EXPECT_EQ(second->cachedBalance(), 0);
    EXPECT_EQ(label->text, "0");
}

TEST_F(MoneyDisplayTest, BalancesUpToFiftyArePlainAndLargerOnesAreGroupedByThousands) {
    const std::pair<int, const char*> cases[] = {
        {-20, "-20"},
        {0, "0"},
        {7, "7"},
        {50, "50"},
        {51, "51"},
        {999, "999"},
        {1000, "1,000"},
        {25000, "25,000"},
        {1234567, "1,234,567"},
        {INT_MAX, "2,147,483,647"},
    };
    for (const auto& [balance, shown] : cases) EXPECT_EQ(MoneyDisplay::Format(balance), shown) << balance;
}

TEST_F(MoneyDisplayTest, CoinsGrantedElsewhereAreShownByTheNextFrameAndNeverLostByALaterChange) {
    MoneyDisplay* money = Display();
    RunFrames(1);
    PlayerPrefs::SetInt("Coins", 1300);  // a rewarded ad writes the key itself
    RunFrames(1);
    EXPECT_EQ(money->cachedBalance(), 1300);
    EXPECT_EQ(label->text, "1,300");

    // A purchase lands in the same frame as a daily reward's claim: both count.
    PlayerPrefs::SetInt("Coins", 5000);
    // No frame has run since the 5000 was written, so the cached balance is still 1300. Adding to
    // the stored number gives 5400; adding to the cache would give 1700 and lose the purchase.
    money->AddCoins(400);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 5400);
    EXPECT_EQ(label->text, "5,400");

    PlayerPrefs::SetInt("Coins", 300);
    money->Refresh();
    EXPECT_EQ(label->text, "300");
}

TEST_F(MoneyDisplayTest, AddingPastTheLimitStopsThereInsteadOfTurningNegative) {
    PlayerPrefs::SetInt("Coins", INT_MAX - 10);
    MoneyDisplay* money = Display();
    RunFrames(1);
    // The sum would pass INT_MAX by 149990, so the balance is held at the limit.
    money->AddCoins(150000);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), INT_MAX);
}

TEST_F(MoneyDisplayTest, SpendTakesWhatIsStoredOnlyWhenItCoversTheAmount) {
    MoneyDisplay* money = Display();
    RunFrames(1);
    // The cache still says 1000 here, so refusing 251 shows that Spend compares with the stored
    // 250.
    PlayerPrefs::SetInt("Coins", 250);
    EXPECT_FALSE(money->Spend(251));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 250);
    // A negative amount is refused, since taking away -5 would add coins.
    EXPECT_FALSE(money->Spend(-5));
    EXPECT_TRUE(money->Spend(250));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
    EXPECT_EQ(label->text, "0");
}

}  // namespace
