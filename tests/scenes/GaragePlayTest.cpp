// The assembled garage played through the real pointer, where its pieces meet: each test fails
// on the fault a player found there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/PrefKeys.h"
#include "core/PrefKeysManager.h"
#include "core/PrefsStore.h"
#include "driving/CameraMove.h"
#include "garage/CarGarage.h"
#include "garage/FillAmountLerp.h"
#include "garage/MenuManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/CalendarClock.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/EventSystem.h"
#include "platform/picking/PointerPicker.h"
#include "platform/engine/Screen.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "scenes/GameScenes.h"
#include "settings/RegistrationManager.h"
#include "support/GameTest.h"
#include "support/ScenePointer.h"

namespace {

using engine::GameObject;
using test_support::ClickOn;
using test_support::Shown;

class GaragePlayTest : public GameTest {
protected:
    // No consent dialog, registration (unless `registered` is false) or first-day welcome over
    // the garage.
    static void ReturningPlayer(bool registered = true) {
        PrefsStore::SetBool(PrefKeys::PRIVACY_KEY, true);
        PrefsStore::SetBool(PrefKeys::TERMSNCONDITIONS_KEY, true);
        if (registered) PrefsStore::SetString(PrefKeys::CURRENT_USER_NAME_KEY, "Tester");
        const std::string today = engine::CalendarClock::Format(engine::CalendarClock::Now());
        PrefsStore::SetString(TavriPlugins::PrefKeysManager::TIME_STAMP_KEY, today);
        PrefsStore::SetString(TavriPlugins::PrefKeysManager::TIME_STAMP_DAILY_KEY, today);
    }
    void OpenGarage() {
        scenes::GameScenes::Register({});
        engine::SceneManager::LoadScene(scenes::GameScenes::kGarage);
        RunFor(1.0);
    }
    bool Click(const std::string& path) {
        const bool shown = ClickOn(engine, path);
        RunFor(0.5);
        return shown;
    }
    std::string Label(const std::string& path) const {
        GameObject* go = GameObject::Find(path);
        auto* text = go ? go->GetComponent<ui::Text>() : nullptr;
        return text ? text->text : "<no label at " + path + ">";
    }
    // PLAY from the garage, then the car on the road.
    vehicle::CarController* PlayAndDrive() {
        if (!Click("GarageCanvas/Garage/PlayButton")) return nullptr;
        if (!RunFramesUntilScene("Driving")) return nullptr;
        RunFrames(5);
        vehicle::VehicleSceneManager* m = vehicle::VehicleSceneManager::Instance();
        return m ? m->activePlayerVehicle() : nullptr;
    }
};

// The showroom is built with the camera the scene made: its orbit and the listener the click and
// music need are there, and a drag across the empty floor holds the orbit.
TEST_F(GaragePlayTest, TheShowroomCameraHasItsOrbitAndTheListener) {
    ReturningPlayer();
    OpenGarage();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetComponent<audio::AudioListener>(), nullptr);
    auto* orbit = camera->GetComponent<CameraMove>();
    ASSERT_NE(orbit, nullptr);
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/GarageButton"));
    // Somewhere on the empty floor or sky beside the car, under no control.
    auto* picker = engine::FindObjectOfType<picking::PointerPicker>();
    ASSERT_NE(picker, nullptr);
    engine::Vector2 empty{-1.0f, -1.0f};
    for (float x = 0.05f; x < 1.0f && empty.x < 0.0f; x += 0.05f)
        for (float y = 0.05f; y < 1.0f && empty.x < 0.0f; y += 0.05f) {
            const engine::Vector2 at{x * engine::Screen::width(), y * engine::Screen::height()};
            if (ui::EventSystem::RaycastAll(at).empty() && picker->PointerTarget(at) == picker->gameObject()) empty = at;
        }
    ASSERT_GE(empty.x, 0.0f);
    input::SimulatedInput& mouse = input::InputSystem::Get().simulated();
    mouse.MovePointer(empty);
    mouse.PressMouseButton(0);
    RunFrames(2);
    EXPECT_TRUE(orbit->canDrag);
    mouse.ReleaseMouseButton(0);
    RunFrames(2);
    EXPECT_FALSE(orbit->canDrag);
}

TEST_F(GaragePlayTest, ADragAcrossTheCarTurnsIt) {
    ReturningPlayer();
    OpenGarage();
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/GarageButton"));
    GameObject* cars = MenuManager::menuManager->CarsParent.get();
    ASSERT_NE(cars, nullptr);
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(cars->transform()->position() + engine::Vector3{0.0f, 0.8f, 0.0f});
    const float before = cars->transform()->eulerAngles().y;
    test_support::MouseDrag(engine, {at.x - 50.0f, at.y}, {at.x + 50.0f, at.y});
    const float turned = std::fabs(std::remainder(cars->transform()->eulerAngles().y - before, 360.0f));
    EXPECT_GT(turned, 5.0f) << "a 100-pixel drag across the car";
}

TEST_F(GaragePlayTest, RenamingKeepsTheSavedAvatar) {
    ReturningPlayer(false);
    OpenGarage();
    RunFor(3.0);  // the registration screen fades in for a new player
    const std::string screen = "MenuOverlayCanvas/RegistrationScreen/Backdrop/Screen/";
    ASSERT_NE(Shown(screen + "Name"), nullptr);
    Shown(screen + "Name")->GetComponent<ui::InputField>()->SetText("Robin");
    ASSERT_TRUE(Click(screen + "Avatars/Avatar2"));
    ASSERT_TRUE(Click(screen + "Confirm"));
    RunFor(3.0);
    ASSERT_EQ(RegistrationManager::CurrentAvatar(), 2);

    ASSERT_TRUE(Click("GarageCanvas/MainMenu/ProfileButton"));
    RunFor(3.0);
    ASSERT_NE(Shown(screen + "Name"), nullptr);
    Shown(screen + "Name")->GetComponent<ui::InputField>()->SetText("Robin Hood");
    ASSERT_TRUE(Click(screen + "Confirm"));
    RunFor(3.0);
    EXPECT_EQ(RegistrationManager::CurrentUserName(), "Robin Hood");
    EXPECT_EQ(RegistrationManager::CurrentAvatar(), 2);
}

// The VIP pass lapsed while a class-E car was the selected one: the garage shows and drives an
// owned car instead.
TEST_F(GaragePlayTest, ASelectedCarThatIsLockedAgainFallsBackToAnOwnedOne) {
    ReturningPlayer();
    PrefsStore::SetBool("car_tern", false);
    PrefsStore::SetBool("car_aurora_e", true);
    PrefsStore::SetInt(PrefKeys::CURRENT_CAR_KEY, 20);
    engine::LogCapture log;
    OpenGarage();
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::CURRENT_CAR_KEY), 0);
    EXPECT_TRUE(log.Contains("The selected car 20 is locked; showing car 0"));
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/GarageButton"));
    EXPECT_TRUE(MenuManager::menuManager->Cars[0]->gameObject()->activeSelf());
    EXPECT_FALSE(MenuManager::menuManager->Cars[20]->gameObject()->activeSelf());
    vehicle::CarController* car = PlayAndDrive();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform()->GetSiblingIndex(), 0) << "the owned Pebble";
}

TEST_F(GaragePlayTest, ANegativeSavedMissionNumberIsMendedAndMissionOneIsOffered) {
    ReturningPlayer();
    PrefsStore::SetInt(PrefKeys::CURRENT_MISSION_KEY, -1);
    engine::LogCapture log;
    OpenGarage();
    EXPECT_EQ(Label("GarageCanvas/MainMenu/Missions"), "MISSIONS 1/30");
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::CURRENT_MISSION_KEY), 0);
    EXPECT_TRUE(log.Contains("The saved mission number -1 is below the first mission"));
}

// Buying the first level of the fuel tank makes the tank on the road bigger.
TEST_F(GaragePlayTest, TheFirstFuelTankLevelBoughtMakesTheTankBigger) {
    ReturningPlayer();
    OpenGarage();
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/GarageButton"));
    ASSERT_TRUE(Click("GarageCanvas/Garage/Upgrades/Buy4"));
    EXPECT_EQ(PrefsStore::GetInt("FuelTank0"), 1);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::MONEY_KEY), 800);
    vehicle::CarController* car = PlayAndDrive();
    ASSERT_NE(car, nullptr);
    EXPECT_FLOAT_EQ(car->fuelTankCapacity, 6.0f) << "the stock tank is 5.5";
}

// One reading of a saved level for every reader: the shop's label, the garage's bars and the car.
TEST_F(GaragePlayTest, SavedLevelsOutsideTheirRangeReadAsTheNearestLevelEverywhere) {
    ReturningPlayer();
    PrefsStore::SetInt("Speed0", -10);
    PrefsStore::SetInt("Engine0", 14);
    PrefsStore::SetInt("Brake0", 9);
    OpenGarage();
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/GarageButton"));
    RunFor(2.0);
    EXPECT_EQ(Label("GarageCanvas/Garage/Upgrades/Level0"), "10/10");
    EXPECT_EQ(Label("GarageCanvas/Garage/Upgrades/Level1"), "0/10");
    auto* stats = engine::FindObjectOfType<CarGarage>();
    ASSERT_NE(stats, nullptr);
    const float engineBar = stats->EngineBar->GetComponent<ui::Image>()->fillAmount();
    const float brakeBar = stats->BrakeBar->GetComponent<ui::Image>()->fillAmount();
    EXPECT_FLOAT_EQ(engineBar, 1.0f);
    EXPECT_LT(brakeBar, engineBar) << "level 9 is not level 10";
    EXPECT_FLOAT_EQ(stats->SpeedBar->GetComponent<ui::Image>()->fillAmount(),
                    stats->NosBar->GetComponent<ui::Image>()->fillAmount()) << "-10 reads as 0";
    vehicle::CarController* car = PlayAndDrive();
    ASSERT_NE(car, nullptr);
    EXPECT_FLOAT_EQ(car->maxSpeed, 140.0f);
    EXPECT_FLOAT_EQ(car->engineTorque, 2000.0f);
}

TEST_F(GaragePlayTest, AValueSavedWithAnotherTypeIsLoggedOnceWithItsKey) {
    ReturningPlayer();
    storage->SetString(PrefKeys::MONEY_KEY, "500");
    storage->SetInt(PrefKeys::TOTAL_DRIVEN_KEY, 3000);
    engine::LogCapture log;
    OpenGarage();
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/GarageButton"));
    RunFor(2.0);
    auto count = [&log](const std::string& text) {
        int n = 0;
        for (const std::string& line : log.Lines()) n += line.find(text) != std::string::npos;
        return n;
    };
    EXPECT_EQ(count("Saved value \"Coins\" holds a string where an int is read; the default is used instead"), 1);
    EXPECT_EQ(count("Saved value \"DASDWGGGW\" holds an int where a float is read; the default is used instead"), 1);
}

// The desktop game says which platform it is before it makes its engine, as main does.
struct DesktopPlatform {
    DesktopPlatform() { engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer); }
};
class DesktopGarageTest : public DesktopPlatform, public GaragePlayTest {};

TEST_F(DesktopGarageTest, ThePlatformSetBeforeTheEngineIsKept) {
    ReturningPlayer();
    engine::LogCapture log;
    OpenGarage();
    EXPECT_EQ(engine::Application::platform(), engine::RuntimePlatform::LinuxPlayer);
    // Away from the phone's store, RATE US says where its link leads.
    EXPECT_TRUE(log.Contains("market://details?id=com.brimvale.drive"));
}

}  // namespace
