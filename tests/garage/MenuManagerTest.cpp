/*
 * Drives the garage controller through buying, browsing, class changes, painting and starting the
 * missions, and checks the result in the scene, in the controller's lists and in storage. Most
 * tests follow one path: write stored values, build the garage, perhaps run a frame, call the
 * controller as a button would, then compare. Two selections are kept apart throughout: the car on
 * show, which may be one for sale, and the stored car, which changes only to an owned one. The
 * mission tests add fuel, a scene loader and an ad request counter.
 */
#include <gtest/gtest.h>

#include "GarageTest.h"
#include "ads/ConditionalAdRequest.h"
#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "core/TAVRIPLUGINS/LevelLoader.h"
#include "driving/FuelManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/vehicle/CarController.h"

namespace {

using C = CarObject::CarClasses;

class MenuManagerTest : public GarageTest {};

// The garage with its fuel stock, the scene loader and a driving scene to go to.
class PlayMissionsTest : public GarageTest {
protected:
    FuelManager* fuel = nullptr;
    int adRequests = 0;
    engine::Signal<>::SubscriptionId adWatch = 0;

    void SetUp() override {
        // The target scene needs no content, since the tests check only the name of the active
        // scene.
        engine::SceneManager::Register(1, {"Driving", nullptr, [](engine::Scene&, std::any&) {}});
        // Subscribed before the garage is built, so a request made while it opens would be counted
        // too and upset the expected totals.
        adWatch = ConditionalAdRequest::OnRequested.Subscribe([this] { ++adRequests; });
        BuildGarage({{"Free", 0, C::A_Class}});
        fuel = Make("Fuel")->AddComponent<FuelManager>();
        Make("SceneLoader")->AddComponent<TAVRIPLUGINS::LevelLoader>();
        RunFrames(1);
    }
    // The signal is shared by all tests and the callback holds this fixture's pointer, so it must
    // be removed before the fixture goes.
    void TearDown() override { ConditionalAdRequest::OnRequested.Unsubscribe(adWatch); }
};

TEST_F(MenuManagerTest, FreshStorageListsTheFreeCarAsOwnedTheOthersForSaleAndShowsCarZero) {
    BuildGarage({{"Free", 0, C::A_Class}, {"Mid", 1000, C::A_Class}, {"Dear", 5000, C::B_Class}});
    RunFrames(1);
    ASSERT_EQ(menu->CarsUI.size(), 3u);
    EXPECT_TRUE(UnderPurchased(0));
    EXPECT_FALSE(ButtonOf(0)->IsLocked());
    EXPECT_TRUE(UnderShowroom(1));
    EXPECT_TRUE(UnderShowroom(2));
    EXPECT_TRUE(ButtonOf(1)->IsLocked());
    EXPECT_FALSE(Car(0)->Lock);
    EXPECT_TRUE(Car(1)->Lock);
    EXPECT_TRUE(Car(2)->Lock);
    // The free car is also the default selection, because nothing is stored under the current car
    // key yet.
    EXPECT_EQ(ShownCars(), std::vector<int>{0});
    EXPECT_EQ(MenuManager::GetSelectedCar(), 0);
    EXPECT_EQ(MenuManager::GetUnlockedCarsCount(), 1);
    // The showroom starts on class A: its cars (owned and for sale) show, class B's do not.
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    // Button i stands for car i, labelled as the car.
    EXPECT_EQ(ButtonOf(2)->id(), 2);
    EXPECT_EQ(ButtonOf(2)->carName(), "Dear");
    EXPECT_EQ(ButtonOf(2)->priceText->text, "5000");
}

TEST_F(MenuManagerTest, APurchaseNeedsTheWholePriceAndTheBalanceDefaultsToAThousand) {
    struct Case {
        const char* what;
        int stored;  // -1: nothing stored
        int price;
        bool bought;
        int left;
    };
    const Case cases[] = {
        {"no stored balance", -1, 1000, true, 0},
        {"exactly the price", 2500, 2500, true, 0},
        {"one coin short", 2499, 2500, false, 2499},
        {"plenty", 9000, 2500, true, 6500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        // Skipped for -1, so the first case falls back on the default balance: 1000 less the price
        // of 1000 leaves 0.
        if (c.stored >= 0) PrefsStore::SetInt("Coins", c.stored);
        BuildGarage({{"Free", 0, C::A_Class}, {"ForSale", c.price, C::A_Class}});
        menu->SelectCar(1);
        EXPECT_TRUE(menu->BuyUI->activeSelf());
        // Success and failure are checked by the same lines: a sale must change balance, key,
        // lock, list and selection together, and a refusal must leave them all alone.
        menu->BuySelected();
        EXPECT_EQ(menu->PurchaseSuccessUI->activeSelf(), c.bought);
        EXPECT_EQ(menu->PurchaseFailedUI->activeSelf(), !c.bought);
        EXPECT_EQ(PrefsStore::GetInt("Coins", 1000), c.left);
        // The car's key is absent until it is bought, so its mere presence tells whether the
        // purchase was recorded.
        EXPECT_EQ(PrefsStore::HasKey("key1"), c.bought);
        EXPECT_EQ(Car(1)->Lock, !c.bought);
        EXPECT_EQ(UnderPurchased(1), c.bought);
        EXPECT_EQ(ButtonOf(1)->IsLocked(), !c.bought);
        EXPECT_EQ(PrefsStore::GetInt(PrefKeys::CURRENT_CAR_KEY, 0), c.bought ? 1 : 0);
        if (c.bought) {
            EXPECT_EQ(money->cachedBalance(), c.left);  // the display was asked to reread
        }
    }
}

TEST_F(MenuManagerTest, ABoughtCarIsSelectedWithoutTheBuyPanelAndASecondPressChargesNothing) {
    PrefsStore::SetInt("Coins", 3000);
    BuildGarage({{"Free", 0, C::A_Class}, {"ForSale", 1000, C::A_Class}, {"Other", 1000, C::A_Class}});
    menu->SelectCar(1);
    menu->BuySelected();
    // Car 1 is still selected but now owned, so the balance stays at 3000 - 1000 = 2000 rather
    // than dropping to 1000.
    menu->BuySelected();
    EXPECT_EQ(PrefsStore::GetInt("Coins"), 2000);
    // By now the button sits in the purchased list, and the move to another parent must not have
    // rescaled it.
    EXPECT_EQ(ButtonOf(1)->transform()->localScale(), engine::Vector3::one());

    // Closed by hand, so that finding it closed after the next selections proves they did not open
    // it.
    menu->BuyUI->SetActive(false);
    menu->SelectCar(0);
    menu->SelectCar(1);
    EXPECT_FALSE(menu->BuyUI->activeSelf());
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::CURRENT_CAR_KEY), 1);
    // Browsing a car for sale shows it but keeps the stored selection.
    menu->SelectCar(2);
    EXPECT_TRUE(menu->BuyUI->activeSelf());
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::CURRENT_CAR_KEY), 1);
    EXPECT_EQ(ShownCars(), std::vector<int>{2});
    // The item shop follows the car on show, even though this one is not owned and not stored as
    // selected.
    EXPECT_EQ(itemShop->carIndex(), 2);
}

TEST_F(MenuManagerTest, SellingOutAClassCrossesItAndMovesTheShowroomToTheNextClassWithCarsWrappingToA) {
    PrefsStore::SetInt("Coins", 100000);
    BuildGarage({{"Free", 0, C::A_Class}, {"A1", 100, C::A_Class}, {"E1", 100, C::E_Class}, {"S1", 100, C::S_Class}});
    RunFrames(1);
    // Classes 1 to 3 have no cars here, and an empty class is treated like a sold out one.
    for (int c : {1, 2, 3}) {
        EXPECT_TRUE(Cross(c)) << "class " << c << " has no cars at all";
        EXPECT_FALSE(Interactable(c)) << c;
    }
    for (int c : {0, 4, 5}) {
        EXPECT_FALSE(Cross(c)) << c;
        EXPECT_TRUE(Interactable(c)) << c;
    }

    menu->ChangeClass(5);
    EXPECT_EQ(menu->CurrentClass(), C::S_Class);
    // S1 is the only car of class 5, so buying it sells the class out.
    menu->SelectCar(3);
    menu->BuySelected();
    EXPECT_TRUE(Cross(5));
    EXPECT_FALSE(Interactable(5));
    EXPECT_EQ(menu->CurrentClass(), C::A_Class);  // S wraps round to A, which still has a car for sale
    // The purchased car of the current class shows beside the one for sale, while S1 is hidden
    // because its class is no longer current.
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(3));

    // A class button that cannot be pressed hands over to the next class with cars for sale.
    menu->ChangeClass(1);
    // From 1 the search passes 2 and 3, which are empty, and stops at 4, where E1 is still for
    // sale.
    EXPECT_EQ(menu->CurrentClass(), C::E_Class);
}

TEST_F(MenuManagerTest, WhenNothingIsLeftForSaleEveryClassIsCrossedAndTheShowroomStaysWhereItWas) {
    PrefsStore::SetInt("Coins", 100000);
    BuildGarage({{"Free", 0, C::A_Class}, {"C1", 100, C::C_Class}});
    RunFrames(1);
    EXPECT_EQ(menu->CurrentClass(), C::C_Class);  // class A has nothing for sale
    menu->SelectCar(1);
    menu->BuySelected();
    for (int c = 0; c < CarObject::kClassCount; ++c) {
        EXPECT_TRUE(Cross(c)) << c;
        EXPECT_FALSE(Interactable(c)) << c;
    }
    EXPECT_EQ(menu->CurrentClass(), C::C_Class);
    // With every class sold out the search for a next one finds nothing, so even an explicit
    // choice must leave the class unchanged.
    menu->ChangeClass(0);
    EXPECT_EQ(menu->CurrentClass(), C::C_Class);
}

TEST_F(MenuManagerTest, ARefreshAfterAnUnlockLeavesOneButtonPerCarWithTheUnlockedCarOwned) {
    BuildGarage({{"Free", 0, C::A_Class}, {"B1", 1000, C::B_Class}, {"B2", 2000, C::B_Class}});
    RunFrames(1);
    PrefsStore::SetBool("key2", false);  // given away elsewhere (a reward)
    // Refreshing twice shows that the buttons are replaced and not added to: a list that grew
    // would hold more than three.
    menu->Refresh();
    menu->Refresh();
    ASSERT_EQ(menu->CarsUI.size(), 3u);
    // The argument takes in inactive buttons as well; without it those of classes not on show
    // would be missing from the count.
    const auto all = menu->ShowroomParent->GetComponentsInChildren<CarUiButton>(true);
    const auto owned = menu->PurchasedParent->GetComponentsInChildren<CarUiButton>(true);
    EXPECT_EQ(all.size() + owned.size(), 3u);
    ASSERT_EQ(owned.size(), 2u);
    // Owned buttons keep the order of the cars, so car 2 comes after car 0.
    EXPECT_EQ(owned[1]->id(), 2);
    EXPECT_FALSE(Car(2)->Lock);
    EXPECT_EQ(MenuManager::GetUnlockedCarsCount(), 2);
}

TEST_F(MenuManagerTest, TheGarageBrowsesOwnedCarsAndReportsEveryShownCar) {
    PrefsStore::SetBool("key2", false);
    // Car 2 is owned through its key above, so this stored selection is valid and the garage opens
    // on it.
    PrefsStore::SetInt(PrefKeys::CURRENT_CAR_KEY, 2);
    BuildGarage({{"Free", 0, C::A_Class}, {"B1", 1000, C::B_Class}, {"Mine", 1000, C::C_Class}});
    std::vector<int> changes;
    // Subscribed after the build, so the list holds just the two later changes: browsing to car 1
    // and returning to car 2.
    auto id = MenuManager::OnCarChange.Subscribe([&](int c) { changes.push_back(c); });
    RunFrames(1);
    EXPECT_EQ(ShownCars(), std::vector<int>{2});
    menu->SelectCar(1);
    // Car 1 is for sale, so browsing it left the stored selection at 2, and that is where the
    // garage returns.
    menu->BackToGarage();
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
    EXPECT_EQ(ShownCars(), std::vector<int>{2});
    // In the garage view owned cars show whatever their class, here A and C, and the car for sale
    // is hidden.
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
    menu->ActivatePurchasedCars();  // back to the showroom's class
    // Class A holds only the free car, so B is the first class with something for sale.
    EXPECT_EQ(menu->CurrentClass(), C::B_Class);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    MenuManager::OnCarChange.Unsubscribe(id);
}

TEST_F(MenuManagerTest, AStoredSelectionOrOwnershipThatMakesNoSenseIsReportedAndTheGarageStillOpens) {
    PrefsStore::SetInt(PrefKeys::CURRENT_CAR_KEY, 12);
    // This text is no valid flag: the car counts as locked and the log names the key.
    PrefsStore::SetString("key1", "maybe");
    // Must exist before the build, since messages may be logged while the controller wakes.
    engine::LogCapture log;
    BuildGarage({{"Free", 0, C::A_Class}, {"Odd", 1000, C::A_Class}});
    RunFrames(1);
    EXPECT_EQ(ShownCars(), std::vector<int>{0});
    EXPECT_TRUE(Car(1)->Lock);
    EXPECT_TRUE(log.Contains("The selected car 12 is not in the garage"));
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::CURRENT_CAR_KEY, -1), 0) << "the car shown is the one stored for PLAY";
    EXPECT_TRUE(log.Contains("\"key1\""));
    // With two cars, -1 and 2 lie just outside the valid range 0 to 1; both calls must leave the
    // shown car as it is.
    menu->SelectCar(-1);
    menu->SelectCar(2);
    EXPECT_EQ(ShownCars(), std::vector<int>{0});
}

TEST_F(MenuManagerTest, PaintActsOnTheShownCarsBodyWithTheSwatchJustPressed) {
    BuildGarage({{"Free", 0, C::A_Class}, {"Other", 1000, C::A_Class}});
    RunFrames(1);
    ui::Button* swatch = ui::Widgets::MakeButton(nullptr, "Swatch", "").button;
    swatch->GetComponent<ui::Image>()->color = {0.1f, 0.2f, 0.3f, 1.0f};
    swatch->onClick.AddListener(menu, &MenuManager::ChangeColor);
    // ChangeColor receives no colour, so the press goes through the button, whose Image supplies
    // it.
    swatch->Click();
    EXPECT_EQ(bodies[0]->color(), (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));

    menu->MetallicSlider->SetValue(0.8f);
    menu->ChangeMetallic(menu->MetallicSlider.get());
    EXPECT_FLOAT_EQ(bodies[0]->GetFloat("_Metallic"), 0.8f);
    // Written straight to the material while car 1 is hidden, so the slider can only have got 0.25
    // by reading the car when it is selected.
    bodies[1]->SetFloat("_Glossiness", 0.25f);
    menu->SelectCar(1);  // the sliders show the newly shown car's values
    EXPECT_FLOAT_EQ(menu->SmoothnessSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(menu->MetallicSlider->value(), 0.0f);
    menu->SmoothnessSlider->SetValue(0.9f);
    menu->ChangeSmoothness(menu->SmoothnessSlider.get());
    EXPECT_FLOAT_EQ(bodies[1]->GetFloat("_Glossiness"), 0.9f);
    // Car 0 keeps its untouched value, which shows that the slider paints the car on show and no
    // other.
    EXPECT_FLOAT_EQ(bodies[0]->GetFloat("_Glossiness"), 0.5f);
}

}  // namespace

namespace {

TEST_F(PlayMissionsTest, PlayingTheMissionsStoresTheModeTakesACanAndLoadsTheDrivingScene) {
    menu->PlayMissions();
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::CURRENT_MODE_KEY), 1);
    EXPECT_EQ(fuel->Gallons(), 4);
    EXPECT_EQ(adRequests, 1);
    EXPECT_FALSE(menu->FreeFuelUI->activeSelf());
    // The driving scene is not expected at once, so time is given for the loader to reach it.
    RunFor(1.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Driving");
}

TEST_F(PlayMissionsTest, WithAnEmptyStockTheFreeFuelPanelShowsNothingIsTakenAndTheGarageStays) {
    // Written after SetUp has already built the fuel manager, and it still has to take effect.
    PrefsStore::SetInt(PrefKeys::FUEL_KEY, 0);
    menu->PlayMissions();
    // The mode is stored even though the start is refused for lack of fuel.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::CURRENT_MODE_KEY), 1);
    EXPECT_TRUE(menu->FreeFuelUI->activeSelf());
    EXPECT_EQ(fuel->Gallons(), 0);
    EXPECT_EQ(adRequests, 1);  // the ad request is made all the same
    RunFor(1.0);
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "Driving");
    menu->Ad();
    EXPECT_EQ(adRequests, 2);
}

TEST_F(PlayMissionsTest, WithEveryMissionWonTheDrivingSceneOpensWithoutTakingACan) {
    PrefsStore::SetInt(PrefKeys::FUEL_KEY, 1);
    // Missions count from 0, so a stored value equal to the count means that none is left to play.
    PrefsStore::SetInt(PrefKeys::CURRENT_MISSION_KEY, MenuManager::kMissionCount);
    menu->PlayMissions();
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::CURRENT_MODE_KEY), 1);
    // The single can is still there, so the scene opened without the fuel step.
    EXPECT_EQ(fuel->Gallons(), 1);
    EXPECT_FALSE(menu->FreeFuelUI->activeSelf());
    RunFor(1.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Driving");
}

TEST_F(MenuManagerTest, TheGarageTakesThePlayersControlsAwayFromEveryCar) {
    BuildGarage({{"Free", 0, C::A_Class}, {"Other", 1000, C::A_Class}});
    for (int i = 0; i < 2; ++i) cars->transform()->GetChild(i)->gameObject()->AddComponent<vehicle::CarController>();
    // The controllers were added after the garage was built, so it takes a refresh for the
    // controller to reach them.
    menu->Refresh();
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(Car(i)->GetComponent<vehicle::CarController>()->canControl) << i;
}

}  // namespace
