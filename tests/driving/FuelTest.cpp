/*
 * Checks the stock of fuel cans, the gauges that stop and restart a car by its tank level, and the
 * station zone that opens the refuel screen. The fixtures create the components and hook counters
 * to their events or to the screen being enabled; the tests then call a method or step frames and
 * compare counters, stored values, labels and car state. The can stock lives in PrefsStore, so a
 * test changes it by writing the key. In the gauge tests a refill travels from FuelManager through
 * OnFuelRefilled to FuelBar::Refilled, which fills the tank and starts the engine.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "driving/FuelBar.h"
#include "driving/FuelManager.h"
#include "driving/FuelTrigger.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VirtualClock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"
#include "support/GameTest.h"

using engine::GameObject;
using engine::Vector3;
using vehicle::CarController;

namespace {

// Counts how often each of a component's events was raised.
struct Raised {
    int notEnough = 0, refilled = 0, noMoney = 0, bought = 0;
};

class FuelManagerTest : public GameTest {
protected:
    FuelManager* fuel = Make("Fuel")->AddComponent<FuelManager>();
    ui::Text* label = Make("Label")->AddComponent<ui::Text>();
    ui::Text* label2 = Make("Label2")->AddComponent<ui::Text>();
    Raised raised;

    void SetUp() override {
        fuel->OnFuelNotEnough.AddListener([this] { raised.notEnough++; });
        fuel->OnFuelRefilled.AddListener([this] { raised.refilled++; });
        fuel->MoneyNotEnough.AddListener([this] { raised.noMoney++; });
        fuel->OnSuccessBuy.AddListener([this] { raised.bought++; });
    }
};

TEST_F(FuelManagerTest, ANewPlayerHasFiveCansAndARefillTakesOne) {
    fuel->FuelText = label;
    RunFrames(1);  // its start shows the stock
    EXPECT_EQ(label->text, "5");
    fuel->Refill();
    EXPECT_EQ(fuel->Gallons(), 4);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::FUEL_KEY, -1), 4);
    EXPECT_EQ(label->text, "4");
    EXPECT_EQ(raised.refilled, 1);
    EXPECT_EQ(raised.notEnough, 0);
}

TEST_F(FuelManagerTest, WithoutEnoughCansOnlyTheShortageIsRaised) {
    PrefsStore::SetInt(PrefKeys::FUEL_KEY, 0);
    fuel->Refill();
    EXPECT_EQ(raised.notEnough, 1);
    EXPECT_EQ(raised.refilled, 0);
    EXPECT_EQ(fuel->Gallons(), 0);
    // The manager reads the stock from the store when asked: writing the key is enough, with no
    // frame run in between. Taking 3 from 2 is refused whole, so 2 remain rather than 0.
    PrefsStore::SetInt(PrefKeys::FUEL_KEY, 2);
    fuel->DecreaceFuel(3);
    EXPECT_EQ(raised.notEnough, 2);
    EXPECT_EQ(fuel->Gallons(), 2);
}

TEST_F(FuelManagerTest, ACanCostsAHundredCoinsToTheLastCoin) {
    struct Case {
        int coins;
        int coinsAfter, cansAfter, bought, noMoney;
    };
    // 100 coins buy one can and leave 0; 99 are one short, so coins and cans stay as they were;
    // 250 still buy a single can, leaving 150.
    for (Case c : {Case{100, 0, 6, 1, 0}, Case{99, 99, 5, 0, 1}, Case{250, 150, 6, 1, 0}}) {
        PrefsStore::SetInt(PrefKeys::MONEY_KEY, c.coins);
        PrefsStore::SetInt(PrefKeys::FUEL_KEY, 5);
        // The counters add up over the loop, so they are cleared for each case.
        raised = {};
        fuel->BuyFuel();
        EXPECT_EQ(PrefsStore::GetInt(PrefKeys::MONEY_KEY, -1), c.coinsAfter) << c.coins;
        EXPECT_EQ(fuel->Gallons(), c.cansAfter) << c.coins;
        EXPECT_EQ(raised.bought, c.bought) << c.coins;
        EXPECT_EQ(raised.noMoney, c.noMoney) << c.coins;
    }
}

TEST_F(FuelManagerTest, TheSecondLabelIsWrittenOnlyAlongWithTheFirst) {
    fuel->FuelText2 = label2;
    label2->text = "old";
    // The stock goes from 5 to 7, but without FuelText the second label is left alone. Once the
    // first is set, UpdateUI writes both.
    fuel->AddFuel(2);
    EXPECT_EQ(label2->text, "old");
    fuel->FuelText = label;
    fuel->UpdateUI();
    EXPECT_EQ(label->text, "7");
    EXPECT_EQ(label2->text, "7");
}

TEST_F(FuelManagerTest, NegativeAmountsAreRefusedAndAHugeGiftSaturates) {
    engine::LogCapture log;
    fuel->DecreaceFuel(-3);
    fuel->AddFuel(-3);
    EXPECT_EQ(fuel->Gallons(), 5);
    EXPECT_EQ(raised.refilled, 0);
    EXPECT_EQ(log.Lines().size(), 2u);
    // 5 plus the largest int would overflow, so the sum stops at that largest value instead of
    // wrapping to a negative stock.
    fuel->AddFuel(std::numeric_limits<int>::max());
    EXPECT_EQ(fuel->Gallons(), std::numeric_limits<int>::max());
}

// A car on flat ground with a small, thirsty tank, the driving screen's gauges and the can stock
// wired as the driving scene wires them.
class FuelBarTest : public GameTest {
protected:
    // Runs after the member initialisers below, so the bar, gauges and cans already exist here. At
    // 0.02 s a frame, RunFor(3) is 150 frames. The ground box is 1 high and centred at -0.5, which
    // puts its top at y 0.
    FuelBarTest() {
        engine.virtualClock()->SetFrameStep(0.02);
        GameObject* ground = Make("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<physics::BoxCollider>()->SetSize({400, 1, 400});
    }

    FuelBar* bar = Make("FuelBar")->AddComponent<FuelBar>();
    ui::Image* tankGauge = Make("Tank")->AddComponent<ui::Image>();
    ui::Image* nosGauge = Make("Nos")->AddComponent<ui::Image>();
    FuelManager* cans = Make("Cans")->AddComponent<FuelManager>();
    int ends = 0;

    void SetUp() override {
        bar->fuelInfo = tankGauge;
        bar->NosInfo = nosGauge;
        bar->OnFuelEnd.AddListener([this] { ends++; });
        cans->OnFuelRefilled.AddListener(bar, &FuelBar::Refilled);
    }
    // The tank starts at 0.5 of 5, or 10 percent. At the idle rate, falling to 0.375 takes 0.125 /
    // 0.008, about 16 steps or a third of a second. The car is not handed to the bar, which has to
    // find it itself.
    CarController* ThirstyCar() {
        GameObject* go = vehicle::CarBuilder::Build({});
        go->transform()->SetPosition({0, 0.4f, 0});
        auto* car = go->GetComponent<CarController>();
        car->useFuel = true;
        car->fuelConsumptionRate = 5.0f;  // at idle, 0.008 a step
        car->fuelTankCapacity = 5.0f;
        car->fuelTank = 0.5f;
        return car;
    }
};

TEST_F(FuelBarTest, ACarRunningDryIsStoppedAtSevenAndAHalfPercentOnceUntilTheRefillStartsIt) {
    engine::LogCapture log;
    CarController* car = ThirstyCar();
    float levelAtEnd = -1.0f;
    // A second listener beside the counting one; it reads the tank at the moment the event is
    // raised, before later frames can change it.
    bar->OnFuelEnd.AddListener([&] { levelAtEnd = car->fuelTank; });
    RunFor(3);
    EXPECT_EQ(bar->car.get(), car);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(bar->FuelEnd);
    // 0.375 is 7.5 percent of 5. The lower bound leaves room for about three idle steps past the
    // limit.
    EXPECT_LE(levelAtEnd, 0.375f);
    EXPECT_GT(levelAtEnd, 0.35f);    // well before empty
    EXPECT_GT(car->fuelTank, 0.3f);  // and nothing burns once it stands
    EXPECT_FALSE(car->engineRunning);
    EXPECT_FALSE(car->canControl);
    EXPECT_LT(car->speed(), 0.1f);
    EXPECT_EQ(log.Count("Stopping Reason is fuel"), 1);
    EXPECT_NEAR(tankGauge->fillAmount(), car->fuelTank / 5.0f, 1e-5f);

    cans->Refill();
    EXPECT_EQ(cans->Gallons(), 4);
    EXPECT_EQ(car->fuelTank, 5.0f);
    EXPECT_TRUE(car->engineRunning);
    EXPECT_TRUE(car->canControl);
    EXPECT_FALSE(bar->FuelEnd);
    EXPECT_EQ(log.Count("Starting car"), 1);
    RunFor(1);
    // A second at idle burns 50 * 0.008 = 0.4 of the full 5, far from the limit, so the event
    // stays at one.
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(tankGauge->fillAmount(), car->fuelTank / 5.0f, 1e-5f);
}

TEST_F(FuelBarTest, TheNosGaugeFollowsBelowAHundredAndKeepsItsValueAtAHundred) {
    CarController* car = ThirstyCar();
    car->fuelTank = 5.0f;
    // Without regeneration the level set below is still 40 when the gauge is written, giving 40 /
    // 100 = 0.4.
    car->nitroRegeneration = 0.0f;
    car->nosLevel = 40.0f;
    RunFrames(1);
    EXPECT_NEAR(nosGauge->fillAmount(), 0.4f, 1e-5f);
    car->nosLevel = 100.0f;
    RunFrames(1);
    EXPECT_NEAR(nosGauge->fillAmount(), 0.4f, 1e-5f);
    EXPECT_EQ(ends, 0);
}

TEST_F(FuelBarTest, WithoutThePackagesSceneManagerTheGaugesStayAsTheyAre) {
    tankGauge->SetFillAmount(0.7f);
    RunFrames(5);
    EXPECT_FALSE(bar->car);
    EXPECT_EQ(tankGauge->fillAmount(), 0.7f);
    EXPECT_EQ(ends, 0);
    engine::LogCapture log;
    bar->Refilled();  // no car to fill: it only says it starts
    EXPECT_EQ(log.Count("Starting car"), 1);
}

// A fuel station zone and two cars' worth of colliders driving through it.
class FuelTriggerTest : public GameTest {
protected:
    FuelTriggerTest() { engine.virtualClock()->SetFrameStep(0.02); }

    GameObject* screen = Make("RefuelScreen");
    FuelTrigger* station = nullptr;
    int shown = 0;

    // Counts how often the screen is switched on, which activeSelf cannot tell: a second show
    // would leave it just as active.
    struct ShowCounter : engine::Component {
        int* shown = nullptr;
        void OnEnable() override { ++*shown; }
    };

    void SetUp() override {
        // Switched off before the counter is added, since an OnEnable inside AddComponent would
        // write through a pointer that is still null.
        screen->SetActive(false);
        screen->AddComponent<ShowCounter>()->shown = &shown;
        GameObject* zone = Make("Station");
        auto* box = zone->AddComponent<physics::BoxCollider>();
        box->SetSize({10, 4, 10});
        box->SetTrigger(true);
        station = zone->AddComponent<FuelTrigger>();
        station->FuelUI = screen;
    }
    // A kinematic body goes where MovePosition sends it, unaffected by gravity. The zone spans -5
    // to 5 in x, so visitors wait outside at 20 and enter at 2.
    physics::RigidBody* Visitor(const std::string& name, Vector3 at) {
        GameObject* go = Make(name);
        go->transform()->SetPosition(at);
        go->AddComponent<physics::SphereCollider>();
        auto* body = go->AddComponent<physics::RigidBody>();
        body->SetKinematic(true);
        return body;
    }
};

TEST_F(FuelTriggerTest, TwoVisitorsShowTheScreenOnceAndTheFirstToLeaveHidesIt) {
    physics::RigidBody* first = Visitor("First", {-20, 0, 0});
    physics::RigidBody* second = Visitor("Second", {20, 0, 0});
    RunFrames(2);
    first->MovePosition({-2, 0, 0});
    RunFrames(2);
    EXPECT_TRUE(station->entered);
    EXPECT_TRUE(screen->activeSelf());
    second->MovePosition({2, 0, 0});
    RunFrames(2);
    EXPECT_EQ(shown, 1);

    first->MovePosition({-20, 0, 0});
    RunFrames(2);
    // `entered` is one flag, not a head count: the first exit clears it, and the second visitor
    // leaving changes nothing more.
    EXPECT_FALSE(station->entered);
    EXPECT_FALSE(screen->activeSelf());  // though the second is still inside
    second->MovePosition({20, 0, 0});
    RunFrames(2);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(shown, 1);
}

}  // namespace
