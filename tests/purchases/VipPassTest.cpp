// The VIP pass's grant and withdrawal over a car list, the post-purchase screens, the pass's
// pages and the store panel's buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/CarObject.h"
#include "driving/GameManager.h"
#include "platform/engine/CalendarClock.h"
#include "platform/iap/ProductCatalog.h"
#include "platform/iap/StoreCheckout.h"
#include "platform/rng/Streams.h"
#include "platform/ui/Button.h"
#include "purchases/PurchasesFixture.h"
#include "purchases/StoreController.h"
#include "purchases/VIPPass.h"

namespace {

// Takes the VIP pass through purchase, expiry and renewal, then drives the screens, pages and
// store panel around it. A car's saved key holds "false" when the car is unlocked and "true" when
// it is locked, which is how the tests follow the grant and its withdrawal. MakeCars comes before
// the purchase, since the grant works on that list, and the cars outlive Restart, which replaces
// only the store and its game objects. The pass is judged at start-up, so a changed expiry shows
// only after a Restart.
class VipPassTest : public PurchasesTest {
protected:
    // The driving scene's car list: one class-A car and four of class E, two of them owned.
    void MakeCars() {
        engine::GameObject* container = Make("Cars");
        auto add = [&](const char* key, CarObject::CarClasses carClass) {
            auto* car = Make(key, container->transform())->AddComponent<CarObject>();
            car->PrefsKey = key;
            car->CarClass = carClass;
        };
        add("a1", CarObject::CarClasses::A_Class);
        // e1 and e3 are left with no saved key, which counts as not owned; the two keys stored
        // below make e2 and e4 the owned ones.
        for (const char* key : {"e1", "e2", "e3", "e4"}) add(key, CarObject::CarClasses::E_Class);
        storage->SetString("e2", "false");
        storage->SetString("e4", "false");
        auto* manager = Make("GameManager")->AddComponent<GameManager>();
        // Disabled because the tests need it only to hold CarsContainer, not to run the driving
        // scene.
        manager->SetEnabled(false);
        manager->CarsContainer = container;
    }
    // Writes to the account only. The end lies one second in the past, so the next start finds the
    // pass expired without any wait.
    void ExpirePass() {
        iap::StoreCheckout::SetExpiry(*Account(), iap::ReceiptSigner::Development(), InAppResults::kVipDriver,
                                      std::chrono::system_clock::now() - std::chrono::seconds(1));
    }
};

TEST_F(VipPassTest, GrantUnlocksTheClassAndWithdrawalLeavesOnlyTheCarsOwnedBefore) {
    MakeCars();
    StartGame();
    Buy(InAppResults::kVipDriver);
    // The grant lists the class-E cars owned before it under numbered keys, here e2 and e4; the
    // absent third key shows the list has no more. Withdrawal needs it, because afterwards all
    // four cars read "false" alike.
    EXPECT_EQ(Stored("unlockedkeys0"), "e2");
    EXPECT_EQ(Stored("unlockedkeys1"), "e4");
    EXPECT_FALSE(storage->HasKey("unlockedkeys2"));
    for (const char* key : {"e1", "e2", "e3", "e4"}) EXPECT_EQ(Stored(key), "false") << key;
    // The class-A car never had a key, and the grant must not create one.
    EXPECT_FALSE(storage->HasKey("a1"));
    EXPECT_EQ(Coins(), 5000);
    EXPECT_EQ(Stored("AdRemoved"), "true");
    EXPECT_EQ(after->CoinsText->text, "5,000");
    EXPECT_TRUE(after->VIPPurchasedScreen->activeSelf());

    ExpirePass();
    Restart();
    EXPECT_TRUE(log.Contains("VIP pass expired: the class-E cars it unlocked are locked again"));
    // e1 had no key before the pass and comes back as an explicit "true", while e2, which the
    // grant listed, keeps its "false".
    EXPECT_EQ(Stored("e1"), "true");
    EXPECT_EQ(Stored("e2"), "false");
    EXPECT_EQ(Stored("e3"), "true");
    EXPECT_EQ(Stored("e4"), "false");
    EXPECT_EQ(Stored("vip_driver"), "false");
    EXPECT_EQ(Stored("AdRemoved"), "false");  // it came with the pass alone
    EXPECT_TRUE(log.Contains("Ads restart requested"));
    EXPECT_EQ(Coins(), 5000);  // no VIP bonus on the run that withdraws the pass
}

TEST_F(VipPassTest, AWithdrawnPassComesBackOnceItsSubscriptionRunsAgain) {
    MakeCars();
    StartGame();
    Buy(InAppResults::kVipDriver);
    // A run whose calendar is past the pass's end withdraws it...
    engine::CalendarClock::UseGameCalendar(engine::CalendarClock::SystemNow() + std::chrono::days(400));
    // The receipt still has its original expiry; only the calendar has moved, so the same
    // subscription can be found in force again later.
    Restart();
    ASSERT_EQ(Stored("vip_driver"), "false");
    ASSERT_EQ(Stored("e1"), "true");
    // ...and the next run, back at today's date, finds it in force again.
    engine::CalendarClock::UseSystemClock();
    // The checks below need messages from the last start alone.
    log.Clear();
    Restart();
    EXPECT_TRUE(log.Contains("Subscription is not expired"));
    EXPECT_TRUE(log.Contains("VIP pass back in force: the class-E cars are unlocked again"));
    EXPECT_EQ(Stored("vip_driver"), "true");
    for (const char* key : {"e1", "e2", "e3", "e4"}) EXPECT_EQ(Stored(key), "false") << key;
    EXPECT_EQ(Stored("AdRemoved"), "true");
    EXPECT_EQ(Coins(), 5000 + 2000);  // the purchase's coins once; this run's bonus
    // Gone again later, it leaves the cars owned before the pass as they were.
    ExpirePass();
    Restart();
    // The renewed grant must have listed only e2 and e4. Had it also listed e1 and e3, this
    // withdrawal would leave them unlocked.
    EXPECT_EQ(Stored("e1"), "true");
    EXPECT_EQ(Stored("e2"), "false");
    EXPECT_EQ(Stored("e3"), "true");
    EXPECT_EQ(Stored("e4"), "false");
}

TEST_F(VipPassTest, TheBonusIsPaidOnlyOnARunTheStoreSaysThePassIsInForce) {
    struct Case {
        const char* name;
        std::function<void()> whileStopped;
        int bonus;
    };
    const Case cases[] = {
        {"in force", [] {}, 2000},
        {"store account deleted", [this] { std::filesystem::remove(AccountFile()); }, 0},
        {"store account damaged", [this] { std::ofstream(AccountFile(), std::ios::trunc) << "damaged"; }, 0},
        {"expired", [this] { ExpirePass(); }, 0},
    };
    MakeCars();
    // Restores the run's seed when the test ends, also when an ASSERT returns early, so later
    // tests draw the same numbers as before.
    struct SeedBack {
        std::uint64_t seed = rng::Streams::RunSeed();
        ~SeedBack() { rng::Streams::SetRunSeed(seed); }
    } seedBack;
    std::uint64_t seed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a fresh account; a new seed keeps its purchase's id from repeating the last's.
        rng::Streams::SetRunSeed(++seed);
        // Clears the pass left by the case before, so the check after Buy proves this case's own
        // purchase.
        storage->SetString("vip_driver", "false");
        // The old account file is removed while no store holds it open, so the store that starts
        // next has no subscription in it.
        game ? Restart([this] { std::filesystem::remove(AccountFile()); }) : StartGame();
        Buy(InAppResults::kVipDriver);
        ASSERT_EQ(Stored("vip_driver"), "true");
        // Read after the purchase, so its 5000 coins stay out of the difference and only the
        // restart's bonus is measured.
        const int before = Coins();
        // The account is changed between the two runs, after the old store is released and before
        // the new one opens the file.
        Restart(c.whileStopped);
        EXPECT_EQ(Coins() - before, c.bonus);
        EXPECT_EQ(after->VIPDailyReward->activeSelf(), c.bonus > 0);
    }
}

TEST_F(VipPassTest, AdRemovalBoughtOnItsOwnOutlivesThePass) {
    MakeCars();
    StartGame();
    // Bought before the pass, so ad removal has a ground of its own. In the first test it came
    // with the pass and ended with it.
    Buy(InAppResults::kRemoveAds);
    Buy(InAppResults::kVipDriver);
    ExpirePass();
    Restart();
    EXPECT_EQ(Stored("vip_driver"), "false");
    EXPECT_EQ(Stored("AdRemoved"), "true");
}

TEST_F(VipPassTest, ScreensShowWhatWasBoughtAndFlagsSwitchTheInterfaceOneWay) {
    StartGame();
    after->CoinsPurchased(150000);
    EXPECT_EQ(after->CoinsText->text, "150000");
    EXPECT_TRUE(after->CoinsPurchasedScreen->activeSelf());
    after->OnVIPAdsRemovedShow();  // not a VIP player
    EXPECT_FALSE(after->AdsRemoveScreen->activeSelf());

    engine::GameObject* offer = Make("Offer");
    engine::GameObject* badge = Make("Badge");
    badge->SetActive(false);
    int raised = 0;
    UIAfterPurchase::ObjectControl control;
    control.PrefsKey = "vip_driver";
    control.ObjectsToDisable = {offer};
    control.ObjectsToEnable = {badge};
    control.OnDefaultStateChaged.AddListener([&] { ++raised; });
    // control is moved away here, so the later checks go through offer and badge, which still
    // point to the same objects.
    after->objectControls.push_back(std::move(control));
    RunFor(3.5);  // the repeated refresh: the key is missing
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_EQ(raised, 0);
    storage->SetString("vip_driver", "true");
    RunFor(3.5);
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_TRUE(badge->activeSelf());
    // At least one and not exactly one, since more than one refresh may fall within the 3.5
    // seconds.
    EXPECT_GE(raised, 1);
    storage->SetString("vip_driver", "false");
    // Switched on by hand: a refresh that still acted on the old flag would turn it off again,
    // while one that reversed itself would hide the badge.
    offer->SetActive(true);
    RunFor(3.5);
    EXPECT_TRUE(offer->activeSelf());  // nothing is switched back, nor off again
}

TEST_F(VipPassTest, PagesSkipTheOfferForOwnersAndStartAgainFromTheFirst) {
    auto* pass = Make("Pass")->AddComponent<VIPPass>();
    engine::GameObject* reset = Make("Shine");
    pass->ObjectsToDisableOnReset = {reset};
    for (int i = 0; i < 3; ++i) {
        pass->screens.push_back(Make("Page" + std::to_string(i)));
        pass->Hyphens.push_back(Make("Hyphen" + std::to_string(i)));
    }
    // A page counts as shown only when its hyphen is lit too. With several active the highest
    // index wins, and -1 means none.
    auto shownPage = [&] {
        int shown = -1;
        for (int i = 0; i < 3; ++i)
            if (pass->screens[i]->activeSelf() && pass->Hyphens[i]->activeSelf()) shown = i;
        return shown;
    };
    pass->SwitchScreen();
    EXPECT_EQ(shownPage(), 1);  // no pass yet: the offer
    pass->SwitchScreen();
    pass->SwitchScreen();
    EXPECT_EQ(shownPage(), 0);
    EXPECT_FALSE(reset->activeSelf());

    storage->SetString("vip_driver", "true");
    // From page 0 an owner goes straight to 2, past the offer at 1; without the pass the same call
    // led to 1.
    pass->SwitchScreen();
    EXPECT_EQ(shownPage(), 2);
    pass->SwitchScreen();
    EXPECT_EQ(shownPage(), 0);

    pass->GetCurent();
    EXPECT_TRUE(log.Contains("Animated screens not added"));
    pass->AnimatedScreens = {Make("Glow0")};
    // One animated screen but page index 2, so there is no entry to show and the call must log it
    // rather than read past the list.
    pass->current = 2;
    pass->GetCurent();
    EXPECT_TRUE(log.Contains("Animated Screen not found for this"));
}

TEST_F(VipPassTest, StorePanelShownAgainAndAgainStartsOnePurchasePerClick) {
    StartGame();
    engine::GameObject* panel = Make("StorePanel");
    auto* products = panel->AddComponent<StoreController>();
    auto* pack = Make("Pack")->AddComponent<ui::Button>();
    // Filled before the panel is switched off and on, so each showing below finds the button in
    // the list.
    products->ProductsList.push_back({InAppResults::kCoinsPackStarter, pack});
    for (int i = 0; i < 3; ++i) {
        // Each pass is a new showing of the panel; if each added another click handler, one click
        // would start several purchases.
        panel->SetActive(false);
        panel->SetActive(true);
    }
    pack->Click();
    EXPECT_EQ(log.Count("Purchasing = com.brimvale.coinspackstarter"), 1);
    dialog->Buy();
    Settle();
    EXPECT_EQ(Coins(), 10000);
}

}  // namespace
