#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/CarObject.h"
#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "driving/DriveCalculator.h"
#include "driving/GameManager.h"
#include "platform/engine/AwakeBatch.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VirtualClock.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"
#include "support/GameTest.h"

using engine::GameObject;
using engine::Vector3;
using Classes = CarObject::CarClasses;

namespace {

// A distance counter with its two texts and notice, beside a car container of catalogue entries
// as the driving scene's game manager holds them.
class DriveCalculatorTest : public GameTest {
protected:
    // At this step half a second is 25 frames, which the sample counts below depend on.
    DriveCalculatorTest() { engine.virtualClock()->SetFrameStep(0.02); }

    // These initialisers run after the GameTest base is constructed, so Make already has an engine
    // to work with.
    ui::Text* current = Make("Current")->AddComponent<ui::Text>();
    ui::Text* total = Make("Total")->AddComponent<ui::Text>();
    GameObject* notice = Make("Notice");
    GameObject* cars = Make("Cars");

    void SetUp() override {
        // Starts hidden, so finding it active later proves that an unlock showed it.
        notice->SetActive(false);
        // The counter is never handed the container; it reaches the cars through this manager, so
        // the manager must exist before anything is unlocked.
        Make("GameManager")->AddComponent<GameManager>()->CarsContainer = cars;
    }

    // The batch ends as this function returns, and the counter wakes then with its fields set. It
    // may be called repeatedly in one test; all the counters share the same texts and notice.
    DriveCalculator* Counter(Classes carClass = Classes::A_Class) {
        engine::AwakeBatch batch;  // the scene sets the fields before the counter wakes
        auto* counter = Make("DriveCalculator")->AddComponent<DriveCalculator>();
        counter->CurrentLengthText = current;
        counter->TotalLengthText = total;
        counter->notification = notice;
        counter->CarClass = carClass;
        return counter;
    }
    CarObject* Entry(const std::string& name, Classes carClass, int price = 1000) {
        GameObject* go = Make(name, cars->transform());
        // Inactive entries mean that the search for a car to unlock has to include inactive
        // objects.
        go->SetActive(false);
        auto* entry = go->AddComponent<CarObject>();
        entry->CarName = name;
        entry->PrefsKey = "car_" + name;
        entry->CarClass = carClass;
        entry->CarPrice = price;
        return entry;
    }
    // The stored value says "locked", so false under a car's key means that the player owns it.
    static bool Unlocked(CarObject* car) { return !car->StoredLock(); }

    // A car floating free at a steady speed: nothing slows it, so every sample sees the same
    // stretch of road.
    vehicle::CarController* CoastingCar(float metresPerSecond) {
        GameObject* go = vehicle::CarBuilder::Build({});
        go->transform()->SetPosition({0, 50, 0});
        auto* car = go->GetComponent<vehicle::CarController>();
        car->airDrag = 0.0f;
        car->rigidbody()->SetUseGravity(false);
        car->rigidbody()->SetVelocity({0, 0, metresPerSecond});
        RunFrames(1);
        return car;
    }
};

TEST_F(DriveCalculatorTest, ASteadyDriveCountsHalfOfEachFourTenthsOfEveryHalfSecond) {
    PrefsStore::SetFloat(PrefKeys::TOTAL_DRIVEN_KEY, 1000.0f);
    DriveCalculator* counter = Counter();
    vehicle::CarController* car = CoastingCar(10.0f);
    counter->InitCar(car);
    // Twenty ticks in ten seconds at 10 m/s: each counts half of 4 m, or a little more as the
    // wait ends on the first frame after its 0.4 s.
    int samples = 0;
    float last = 0.0f;
    // 500 frames of 0.02 s make ten seconds. The count changes only when a sample lands, so each
    // change seen here is one sample.
    for (int frame = 0; frame < 500; ++frame) {
        RunFrames(1);
        if (counter->currentDriving == last) continue;
        ++samples;
        EXPECT_GE(counter->currentDriving - last, 2.0f);
        EXPECT_LE(counter->currentDriving - last, 2.2f);
        last = counter->currentDriving;
    }
    ASSERT_NEAR(car->speed(), 36.0f, 0.1f);
    EXPECT_EQ(samples, 20);
    // The stored total grows with the samples, while the counter's own totalDriven stays at its
    // starting value, as checked below.
    EXPECT_NEAR(PrefsStore::GetFloat(PrefKeys::TOTAL_DRIVEN_KEY), 1000.0f + counter->currentDriving, 0.01f);
    // Twenty samples give 40 to 44 m, so the kilometres are zero. This text prints that zero,
    // unlike the total, which leaves it out.
    EXPECT_EQ(current->text, "0KM\n" + std::to_string(static_cast<int>(counter->currentDriving)) + "M");
    // The total shown is the one the scene started with.
    EXPECT_EQ(total->text, "1KM\nM");
    EXPECT_FLOAT_EQ(counter->totalDriven, 1000.0f);
}

TEST_F(DriveCalculatorTest, ACarStandingOrCreepingCountsNothingAndAGoneCarStopsTheCount) {
    DriveCalculator* counter = Counter();
    for (float mps : {0.0f, 0.25f}) {  // 0 and 0.9 km/h
        vehicle::CarController* car = CoastingCar(mps);
        counter->InitCar(car);
        RunFor(3);
        EXPECT_EQ(counter->currentDriving, 0.0f) << mps;
        // Destroyed while still being tracked, so the counter has to cope with a missing car both
        // before the next registration and after the loop.
        engine::Object::DestroyImmediate(car->gameObject());
    }
    RunFor(2);
    EXPECT_EQ(counter->currentDriving, 0.0f);
    EXPECT_FALSE(PrefsStore::HasKey(PrefKeys::TOTAL_DRIVEN_KEY));
    EXPECT_EQ(current->text, "");  // never written without a counted sample
}

TEST_F(DriveCalculatorTest, ALaterRegistrationOnlyChangesTheCarThatIsTracked) {
    DriveCalculator* counter = Counter();
    vehicle::CarController* first = CoastingCar(10.0f);
    vehicle::CarController* second = CoastingCar(10.0f);
    counter->InitCar(first);
    RunFor(0.01);
    counter->InitCar(second);
    counter->InitCar(second);
    // Five seconds hold ten samples of 2 to 2.2 m, hence 21 give or take 1. If each registration
    // started its own sampling, the result would be at least twice that.
    RunFor(4.99);  // still one sample every half second
    EXPECT_EQ(counter->car, second);
    EXPECT_NEAR(counter->currentDriving, 21.0f, 1.0f);
}

TEST_F(DriveCalculatorTest, TheTotalDisplayShowsKilometresAndMetresWithEmptyZeros) {
    struct Case {
        float metres;
        const char* shown;
    };
    for (Case c :
         {Case{12345.6f, "12KM\n345M"}, Case{999.0f, "KM\n999M"}, Case{0.0f, "KM\nM"}, Case{3000.0f, "3KM\nM"}}) {
        PrefsStore::SetFloat(PrefKeys::TOTAL_DRIVEN_KEY, c.metres);
        Counter();
        EXPECT_EQ(total->text, c.shown) << c.metres;
    }
    DriveCalculator* counter = Counter();
    counter->currentDriving = 1234.5f;
    counter->DisplayCurrentTravel();
    EXPECT_EQ(current->text, "1KM\n234M");
}

TEST_F(DriveCalculatorTest, EachClassHasItsOwnStep) {
    const float steps[] = {50, 100, 150, 200, 220, 250};
    for (int i = 0; i < CarObject::kClassCount; ++i) {
        DriveCalculator* counter = Counter(static_cast<Classes>(i));
        EXPECT_EQ(counter->GetUnlockDistence(), steps[i]) << i;
        EXPECT_EQ(counter->GetClassByDistence(), static_cast<Classes>(i)) << i;
    }
    // 9 lies outside the enum: the step falls back to 0 and the class to A_Class.
    DriveCalculator* odd = Counter(static_cast<Classes>(9));
    EXPECT_EQ(odd->GetUnlockDistence(), 0.0f);
    EXPECT_EQ(odd->GetClassByDistence(), Classes::A_Class);
}

TEST_F(DriveCalculatorTest, BonusCarsComeOneASampleForEachStepPassedAndNotAtTheStepItself) {
    struct Case {
        Classes carClass;
        float totalKm;
        int handedOut;
        float lastKm;
    };
    const Case cases[] = {
        {Classes::A_Class, 160.0f, 3, 150.0f}, {Classes::A_Class, 150.0f, 2, 100.0f},
        {Classes::A_Class, 50.001f, 1, 50.0f}, {Classes::A_Class, 50.0f, 0, 0.0f},
        {Classes::E_Class, 250.0f, 1, 220.0f}, {Classes::E_Class, 199.0f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        storage = std::make_shared<prefs::MemoryStorage>();
        prefs::PlayerPrefs::Install(storage);
        for (engine::Transform* t = cars->transform(); t->childCount() > 0;)
            engine::Object::DestroyImmediate(t->GetChild(0)->gameObject());
        std::vector<CarObject*> ofClass;
        CarObject* other = Entry("Other", c.carClass == Classes::A_Class ? Classes::B_Class : Classes::A_Class);
        for (int i = 0; i < 5; ++i) ofClass.push_back(Entry("Car" + std::to_string(i), c.carClass));
        PrefsStore::SetFloat(PrefKeys::TOTAL_DRIVEN_KEY, c.totalKm * 1000.0f);
        DriveCalculator* counter = Counter(c.carClass);
        engine::LogCapture log;
        for (int sample = 0; sample < 5; ++sample) counter->UnLockCar();

        int unlocked = 0;
        for (CarObject* car : ofClass) unlocked += Unlocked(car) ? 1 : 0;
        EXPECT_EQ(unlocked, c.handedOut) << c.totalKm;
        EXPECT_FALSE(Unlocked(other)) << c.totalKm;
        // In order: the first locked ones.
        for (int i = 0; i < c.handedOut; ++i) EXPECT_TRUE(Unlocked(ofClass[i])) << c.totalKm << " " << i;
        EXPECT_FLOAT_EQ(PrefsStore::GetFloat(DriveCalculator::kLastUnlockedKey), c.lastKm) << c.totalKm;
        EXPECT_EQ(log.Count("Distence Completed Checking for car to unlock"), 5);
        EXPECT_EQ(notice->activeSelf(), c.handedOut > 0);
        if (c.handedOut > 0) {
            EXPECT_EQ(
                log.Count("Bonus Car Car0 in Class " + std::string(CarObject::ClassName(c.carClass)) + " is Unlocked"),
                1);
        }
        notice->SetActive(false);
    }
}

// A car of price 0 is owned from the start though its key was never written (the first car of
// the garage): the bonus skips it like an owned car and goes to the next never-saved one.
TEST_F(DriveCalculatorTest, ANeverSavedCarCountsAsLockedButOwnedAndFreeCarsAreSkipped) {
    CarObject* owned = Entry("Owned", Classes::A_Class);
    CarObject* free = Entry("Free", Classes::A_Class, 0);
    CarObject* bonus = Entry("Bonus", Classes::A_Class, 5000);
    PrefsStore::SetBool(owned->GetPrefsKey(), false);
    // 51 km is past the first step of 50 and short of the second, so one bonus is due.
    PrefsStore::SetFloat(PrefKeys::TOTAL_DRIVEN_KEY, 51000.0f);
    engine::LogCapture log;
    Counter()->UnLockCar();
    EXPECT_TRUE(Unlocked(bonus));
    // The flag is kept as text, so an unlocked car reads back as the word "false".
    EXPECT_EQ(PrefsStore::GetString(bonus->GetPrefsKey()), "false");
    EXPECT_FALSE(PrefsStore::HasKey(free->GetPrefsKey()));
    EXPECT_TRUE(log.Contains("Bonus Car Bonus in Class A_Class is Unlocked"));
}

TEST_F(DriveCalculatorTest, WhenEveryCarOfTheClassIsOwnedTheStepsAreUsedUpSilently) {
    CarObject* only = Entry("Only", Classes::A_Class);
    PrefsStore::SetBool(only->GetPrefsKey(), false);
    // Past 50 and 100, so two calls move the stored step to 100 although there is no car left to
    // give.
    PrefsStore::SetFloat(PrefKeys::TOTAL_DRIVEN_KEY, 120000.0f);
    DriveCalculator* counter = Counter();
    engine::LogCapture log;
    counter->UnLockCar();
    counter->UnLockCar();
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat(DriveCalculator::kLastUnlockedKey), 100.0f);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(log.Lines().size(), 2u);  // the checking lines only
}

TEST_F(DriveCalculatorTest, AClassOutsideTheTableHandsNothingOut) {
    CarObject* car = Entry("Car", Classes::A_Class);
    PrefsStore::SetFloat(PrefKeys::TOTAL_DRIVEN_KEY, 10000.0f);
    // The step is 0 and the class lookup falls back to A_Class, so without a guard the locked A
    // car here would be a candidate for any total.
    DriveCalculator* counter = Counter(static_cast<Classes>(9));
    for (int i = 0; i < 3; ++i) counter->UnLockCar();
    EXPECT_FALSE(Unlocked(car));
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(DriveCalculatorTest, DrivingPastAStepUnlocksOnTheNextCountedSample) {
    CarObject* bonus = Entry("Bonus", Classes::A_Class);
    PrefsStore::SetFloat(PrefKeys::TOTAL_DRIVEN_KEY, 49995.0f);
    DriveCalculator* counter = Counter();
    counter->InitCar(CoastingCar(10.0f));
    // Even at 2.2 m each, two samples reach only 49999.4 m. The third falls within the next half
    // second and takes the total over 50000.
    RunFor(1.2);  // two samples of about 2 m: 49999 m
    EXPECT_FALSE(Unlocked(bonus));
    RunFor(0.5);  // 50001 m
    EXPECT_TRUE(Unlocked(bonus));
    EXPECT_TRUE(notice->activeSelf());
}

}  // namespace
