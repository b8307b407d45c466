/*
 * Checks when the timed rewards fall due and what they give. Two stored time stamps, a daily one
 * due after 24 hours and a longer one due after five days, are compared with a calendar fixed at
 * kNow. A test writes the stamps, starts a garage with the rewards in it, and then reads which
 * panels came up, in what order, and what was stored. The daily reward waits for a claim, while
 * the bonus car is granted during the start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/PrefKeys.h"
#include "core/PrefKeysManager.h"
#include "core/PrefsStore.h"
#include "driving/FuelManager.h"
#include "garage/DailyRewards.h"
#include "garage/GarageTest.h"
#include "platform/engine/CalendarClock.h"
#include "platform/engine/Debug.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

using engine::CalendarClock;
using engine::LocalTime;
using TavriPlugins::DailyRewards;
using TavriPlugins::PrefKeysManager;
using namespace std::chrono_literals;

namespace {

// Notes the order in which the reward panels come up.
class ShowRecorder : public engine::Component {
public:
    // Points to the fixture's list and must be set before the panel is first activated, because
    // OnEnable writes through it unchecked.
    std::vector<std::string>* shown = nullptr;
    void OnEnable() override { shown->push_back(gameObject()->name()); }
};

const LocalTime kNow = *CalendarClock::Parse("2026-12-25T10:00:00");

class DailyRewardsTest : public GarageTest {
protected:
    DailyRewards* rewards = nullptr;
    std::vector<std::string> shown;

    // The calendar is shared by the whole process, so the real clock is put back even when a test
    // fails.
    ~DailyRewardsTest() override { CalendarClock::UseSystemClock(); }

    // An empty optional leaves that stamp unwritten, which is different from storing an empty
    // text.
    void Stamps(std::optional<std::string> weekly, std::optional<std::string> daily) {
        if (weekly) PrefsStore::SetString(PrefKeysManager::TIME_STAMP_KEY, *weekly);
        if (daily) PrefsStore::SetString(PrefKeysManager::TIME_STAMP_DAILY_KEY, *daily);
    }
    static std::string Ago(std::chrono::seconds ago) { return CalendarClock::Format(kNow - ago); }

    // A garage with a free car and two for sale, its fuel stock, and the rewards starting at kNow.
    void Start(const std::vector<CarEntry>& entries = {{"Free", 0, Classes::A_Class},
                                                       {"First", 1000, Classes::B_Class},
                                                       {"Second", 2000, Classes::A_Class}}) {
        BuildGarage(entries);
        AddRewards();
        // Set after the scene is built and right before the first frame. The calendar advances
        // with game time, so the rewards see kNow plus at most a frame.
        CalendarClock::UseGameCalendar(kNow);
        RunFrames(1);
    }
    void AddRewards() {
        // Holds back start-up until the panels and labels below are assigned.
        engine::AwakeBatch batch;
        Make("Fuel")->AddComponent<FuelManager>();
        rewards = Make("DailyRewards")->AddComponent<DailyRewards>();
        rewards->StartingReward = Panel("Starting");
        rewards->RewardObjectDaily = Panel("Daily");
        rewards->RewardObject = Panel("Bonus");
        rewards->carImage = Make("CarImage")->AddComponent<ui::Image>();
        rewards->coins = Make("CoinsLabel")->AddComponent<ui::Text>();
        rewards->fuel = Make("FuelLabel")->AddComponent<ui::Text>();
    }
    engine::GameObject* Panel(const std::string& name) {
        engine::GameObject* panel = Make(name);
        // Deactivated before the recorder is added. Otherwise OnEnable would run while its list
        // pointer is still null.
        panel->SetActive(false);
        panel->AddComponent<ShowRecorder>()->shown = &shown;
        return panel;
    }
    static std::string Stamp(const std::string& key) { return PrefsStore::GetString(key); }
    // The conversion stops at the first character that is not a digit, so \"200 COINS\" reads as
    // 200.
    int ShownCoins() const { return std::stoi(rewards->coins->text); }
    int ShownFuel() const { return std::stoi(rewards->fuel->text); }
};

TEST_F(DailyRewardsTest, AFirstStartWelcomesThePlayerSetsBothStampsAndGivesNothingYet) {
    engine::LogCapture log;
    Start();
    EXPECT_EQ(shown, std::vector<std::string>{"Starting"});
    EXPECT_EQ(Stamp(PrefKeysManager::TIME_STAMP_KEY), "2026-12-25T10:00:00");
    EXPECT_EQ(Stamp(PrefKeysManager::TIME_STAMP_DAILY_KEY), "2026-12-25T10:00:00");
    EXPECT_FALSE(rewards->dailyRewardPending());
    const auto lines = log.Lines();
    auto line = std::find_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.starts_with("Next Weekly Reward after "); });
    ASSERT_NE(line, lines.end());
    // The prefix is 25 characters long with its trailing space, so the number starts there and the
    // conversion stops before \" Days\".
    const double days = std::stod(line->substr(25));
    EXPECT_LT(days, 5.0);  // the start came a frame after the stamp's whole second
    EXPECT_GT(days, 4.9999);
    EXPECT_TRUE(line->ends_with(" Days"));
}

TEST_F(DailyRewardsTest, TheDailyRewardIsDueFromExactlyADayAfterItsStamp) {
    // One second short of a day and exactly a day sit on either side of the limit, which shows
    // that the limit itself counts as due.
    const std::pair<std::chrono::seconds, bool> cases[] = {{23h, false}, {24h - 1s, false}, {24h, true}, {50h, true}};
    for (const auto& [ago, due] : cases) {
        SCOPED_TRACE(ago.count());
        StartOver();
        // The list belongs to this fixture, so panels recorded in the previous round are cleared
        // here.
        shown.clear();
        // At 48 hours the longer stamp is well short of five days, so the daily reward is the one
        // under test.
        Stamps(Ago(48h), Ago(ago));
        Start();
        EXPECT_EQ(shown, due ? std::vector<std::string>{"Daily"} : std::vector<std::string>{});
        EXPECT_EQ(Stamp(PrefKeysManager::TIME_STAMP_DAILY_KEY), due ? "2026-12-25T10:00:00" : Ago(ago));
        EXPECT_EQ(Stamp(PrefKeysManager::TIME_STAMP_KEY), Ago(48h));
        EXPECT_EQ(rewards->dailyRewardPending(), due);
    }
}

TEST_F(DailyRewardsTest, RewardsComeFromTheTablesAndOneGallonIsSingular) {
    std::set<int> coins, fuel;
    // The amounts are drawn at random. If the four values are equally likely, the chance that 80
    // rounds miss one of them is below one in a billion, so the exact sets can be expected.
    for (int round = 0; round < 80; ++round) {
        StartOver();
        Stamps(Ago(1h), Ago(25h));
        Start();
        const int c = ShownCoins(), f = ShownFuel();
        coins.insert(c);
        fuel.insert(f);
        EXPECT_EQ(rewards->coins->text, std::to_string(c) + " COINS");
        EXPECT_EQ(rewards->fuel->text, std::to_string(f) + (f == 1 ? " GALLON" : " GALLONS"));
    }
    EXPECT_EQ(coins, (std::set<int>{200, 250, 400, 500}));
    EXPECT_EQ(fuel, (std::set<int>{1, 2, 3, 5}));
}

TEST_F(DailyRewardsTest, AClaimGrantsOnceAndKeepsCoinsGrantedElsewhereMeanwhile) {
    Stamps(Ago(1h), Ago(24h));
    Start();
    const int c = ShownCoins(), f = ShownFuel();
    PrefsStore::SetInt(PrefKeys::MONEY_KEY, 1250);  // a rewarded ad paid 250 while the panel was up
    rewards->DailyRewardClaim();
    rewards->DailyRewardClaim();
    rewards->DailyRewardClaim();
    // The stored balance is the base for the grant, so the 250 that arrived meanwhile survives,
    // and the second and third claims add nothing.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::MONEY_KEY), 1250 + c);
    // A new player's stock is 5, which the claim adds to.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::FUEL_KEY), 5 + f);
    EXPECT_EQ(money->cachedBalance(), 1250 + c);
    EXPECT_FALSE(rewards->dailyRewardPending());
}

TEST_F(DailyRewardsTest, FiveDaysOnBothAreDueTheDailyFirstAndTheFirstCarForSaleBecomesOurs) {
    // True under a car's key means it is still for sale, and false means it is owned, as the
    // stored \"false\" for the granted car shows below.
    PrefsStore::SetBool("key0", true);  // a free car counts as owned whatever is stored
    Stamps(Ago(5 * 24h), Ago(5 * 24h));
    Start();
    EXPECT_EQ(shown, (std::vector<std::string>{"Daily", "Bonus"}));
    EXPECT_EQ(PrefsStore::GetString("key1"), "false");
    // The fallback text comes back, so nothing was written for the second car: one start grants
    // one car.
    EXPECT_EQ(PrefsStore::GetString("key2", "none"), "none");
    EXPECT_EQ(rewards->carImage->sprite, Car(1)->UIIcon);
    EXPECT_EQ(rewards->bonusCarName(), "First");
    EXPECT_TRUE(UnderPurchased(1));
    // The granted car moves to the purchased list without a second button being made for it.
    EXPECT_EQ(menu->CarsUI.size(), 3u);
    EXPECT_EQ(Stamp(PrefKeysManager::TIME_STAMP_KEY), "2026-12-25T10:00:00");
    EXPECT_EQ(Stamp(PrefKeysManager::TIME_STAMP_DAILY_KEY), "2026-12-25T10:00:00");
}

TEST_F(DailyRewardsTest, AClockSetBackMakesNothingDue) {
    engine::LogCapture log;
    // Both stamps lie ahead of the clock. The longer one is 3 days off plus its 5 days, so 8 days
    // less a frame remain, logged as 7.99 and more.
    Stamps(CalendarClock::Format(kNow + 72h), CalendarClock::Format(kNow + 2h));
    Start();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Stamp(PrefKeysManager::TIME_STAMP_DAILY_KEY), CalendarClock::Format(kNow + 2h));
    EXPECT_TRUE(log.Contains("Next Weekly Reward after 7.99"));
}

TEST_F(DailyRewardsTest, UnreadableStampsStartAgainFromNowWithoutTheWelcome) {
    engine::LogCapture log;
    // Stamps in a form the parser rejects. They do exist, though, so this is not a first start and
    // the welcome panel stays away.
    Stamps("25/12/2020 10:00:00", "12/25/2020 10:00:00 AM");
    Start();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Stamp(PrefKeysManager::TIME_STAMP_KEY), "2026-12-25T10:00:00");
    EXPECT_EQ(Stamp(PrefKeysManager::TIME_STAMP_DAILY_KEY), "2026-12-25T10:00:00");
    EXPECT_TRUE(log.Contains("Time stamp '25/12/2020 10:00:00' under ZVBTS cannot be read; it starts again from now"));
    EXPECT_TRUE(log.Contains("Time stamp '12/25/2020 10:00:00 AM' under ZVBTSASDAW cannot be read"));
}

TEST_F(DailyRewardsTest, WithEveryCarOwnedTheBonusPanelStaysAwayAndTheStampStillMoves) {
    engine::LogCapture log;
    PrefsStore::SetBool("key1", false);
    // Six days make the bonus due, while one hour keeps the daily panel out of the result.
    Stamps(Ago(6 * 24h), Ago(1h));
    Start({{"Free", 0, Classes::A_Class}, {"Bought", 1000, Classes::A_Class}});
    EXPECT_TRUE(shown.empty());
    // The free car counts as owned and the other is stored as bought, so there is no candidate
    // left.
    EXPECT_EQ(rewards->GetCar(), nullptr);
    // The stamp moves although nothing was given, so the next bonus is counted from now instead of
    // being due again at every start.
    EXPECT_EQ(Stamp(PrefKeysManager::TIME_STAMP_KEY), "2026-12-25T10:00:00");
    EXPECT_TRUE(log.Contains("Every car is owned: there is no bonus car to give"));
}

}  // namespace
