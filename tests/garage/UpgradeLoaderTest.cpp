/*
 * Tests that UpgradeLoader copies a car's stored upgrade levels into its VehicleController when a
 * scene outside the garage and menus opens. A test first writes levels to PrefsStore and then
 * calls Open, which builds a scene with one car and leaves that car's controller in `car` for the
 * checks. The order matters: the loader has done its work by the time Open returns, so a level
 * stored later would not count.
 */
#include <gtest/gtest.h>

#include "core/PrefsStore.h"
#include "garage/UpgradeLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/legacy/VehicleController.h"
#include "support/GameTest.h"

namespace {

class UpgradeLoaderTest : public GameTest {
protected:
    engine::Ref<legacy::VehicleController> car;

    // Opens a scene of that name holding one template car with a loader of three levels.
    void Open(const std::string& sceneName) {
        engine::SceneManager::Register(7, {sceneName, nullptr, [this](engine::Scene&, std::any&) {
                                               engine::GameObject* go = engine::GameObject::Create("Car");
                                               car = go->AddComponent<legacy::VehicleController>();
                                               auto* loader = go->AddComponent<UpgradeLoader>();
                                               // A stored level is an index into these tables and
                                               // starts at 0, so level 2 gives 1400.
                                               loader->enginePower = {1000, 1200, 1400};
                                               loader->maxSpeed = {120, 140, 160};
                                               loader->brakeUpgrade = {800, 900, 1000};
                                           }});
        engine::SceneManager::LoadScene(7);
        RunFrames(2);
    }
};

TEST_F(UpgradeLoaderTest, OutsideTheGarageTheTemplateCarTakesTheValuesOfItsStoredLevels) {
    PrefsStore::SetInt("CarID", 3);
    PrefsStore::SetInt("Engine3", 2);
    PrefsStore::SetInt("Speed3", 1);
    // Keys end in the car's id. With CarID 3 the brakes look for Brake3, which is not set, and
    // take level 0, which is 800.
    PrefsStore::SetInt("Brake0", 2);  // another car's
    Open("City");
    ASSERT_TRUE(car);
    EXPECT_FLOAT_EQ(car->enginePower, 1400.0f);
    EXPECT_FLOAT_EQ(car->maxSpeed, 140.0f);
    EXPECT_FLOAT_EQ(car->brakePower, 800.0f);
}

TEST_F(UpgradeLoaderTest, InGarageAndMenuScenesNothingChanges) {
    // Applied, level 2 would make the power 1400. A stored 0 would prove nothing, because the
    // table's first value equals the controller's own 1000.
    PrefsStore::SetInt("Engine0", 2);
    // "OldGarage2" has the word inside a longer name, so comparing whole scene names would not be
    // enough.
    for (const char* name : {"Garage", "MainMenu", "OldGarage2"}) {
        Open(name);
        ASSERT_TRUE(car);
        EXPECT_FLOAT_EQ(car->enginePower, 1000.0f) << name;  // the controller's own value
    }
}

TEST_F(UpgradeLoaderTest, ALevelTheTablesDoNotCoverIsReportedAndLeavesThatValue) {
    // Level 10 lies past the three entries, so the speed keeps the controller's own 140. The
    // engine's level is still applied, so one bad level does not hold up the others.
    PrefsStore::SetInt("Speed0", 10);
    PrefsStore::SetInt("Engine0", 1);
    engine::LogCapture log;
    Open("City");
    EXPECT_FLOAT_EQ(car->maxSpeed, 140.0f);
    EXPECT_FLOAT_EQ(car->enginePower, 1200.0f);
    EXPECT_TRUE(log.Contains("No Speed value for level 10"));
}

}  // namespace
