// The assembled garage played through the real pointer, where its pieces meet: each test fails
// on the fault a player found there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/PrefKeys.h"
#include "core/PrefKeysManager.h"
#include "core/PrefsStore.h"
#include "driving/CameraMove.h"
#include "garage/CarGarage.h"
#include "garage/CarUiButton.h"
#include "garage/FillAmountLerp.h"
#include "garage/MenuManager.h"
#include "garage/RingParent.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/CalendarClock.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/picking/PointerPicker.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "scenes/GameScenes.h"
#include "scenes/shared/MenuSounds.h"
#include "settings/MusicPlayer.h"
#include "settings/RegistrationManager.h"
#include "settings/ToggleButtonControl.h"
#include "support/GameTest.h"
#include "support/ReturningPlayer.h"
#include "support/ScenePointer.h"
#include "ui/UIScreenFader.h"

namespace {

using engine::GameObject;
using test_support::ClickOn;
using test_support::Shown;

class GaragePlayTest : public GameTest {
protected:
    // No consent dialog, registration or first-day welcome over the garage.
    static void ReturningPlayer() {
        test_support::ReturningPlayer();
        // No full-screen ad over the road after PLAY.
        PrefsStore::SetBool("AdRemoved", true);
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
    static render::Rect RectOf(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go ? go->GetComponent<ui::RectTransform>()->screenRect() : render::Rect{};
    }
    std::string Label(const std::string& path) const {
        GameObject* go = GameObject::Find(path);
        auto* text = go ? go->GetComponent<ui::Text>() : nullptr;
        return text ? text->text : "<no label at " + path + ">";
    }
    static GameObject* PlayerCarObject() {
        vehicle::VehicleSceneManager* m = vehicle::VehicleSceneManager::Instance();
        return m && m->activePlayerVehicle() ? m->activePlayerVehicle()->gameObject() : nullptr;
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
            if (ui::EventSystem::RaycastAll(at).empty() && picker->PointerTarget(at) == picker->gameObject())
                empty = at;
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
    const engine::Vector3 at =
        engine::Camera::main()->WorldToScreenPoint(cars->transform()->position() + engine::Vector3{0.0f, 0.8f, 0.0f});
    const float before = cars->transform()->eulerAngles().y;
    test_support::MouseDrag(engine, {at.x - 50.0f, at.y}, {at.x + 50.0f, at.y});
    const float turned = std::fabs(std::remainder(cars->transform()->eulerAngles().y - before, 360.0f));
    EXPECT_GT(turned, 5.0f) << "a 100-pixel drag across the car";
}

// Let go after a drag, the car turns on by itself; a touch on it stops it, as a hand on a real
// turntable would.
TEST_F(GaragePlayTest, APressOnTheTurningCarStopsIt) {
    ReturningPlayer();
    OpenGarage();
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/GarageButton"));
    GameObject* cars = MenuManager::menuManager->CarsParent.get();
    ASSERT_NE(cars, nullptr);
    const engine::Vector3 at =
        engine::Camera::main()->WorldToScreenPoint(cars->transform()->position() + engine::Vector3{0.0f, 0.8f, 0.0f});
    auto yaw = [cars] { return cars->transform()->eulerAngles().y; };
    auto turnedOver = [&](int frames) {
        const float before = yaw();
        RunFrames(frames);
        return std::fabs(std::remainder(yaw() - before, 360.0f));
    };
    test_support::MouseDrag(engine, {at.x - 50.0f, at.y}, {at.x + 50.0f, at.y});
    ASSERT_GT(turnedOver(30), 1.0f) << "the car turns on after the drag";
    test_support::MouseClick(engine, {at.x, at.y});
    EXPECT_LT(turnedOver(30), 0.01f) << "the press stopped it";
}

// The loading screen's bar follows the load, there and back: the content read, then each step
// of the build, rather than sitting empty until the scene is there, or starting full from the
// load before.
TEST_F(GaragePlayTest, TheLoadingBarFillsStepByStepThereAndBack) {
    ReturningPlayer();
    OpenGarage();
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/GarageButton"));
    struct Trip {
        const char* press;
        const char* to;
        size_t steps;  // the scene's build steps
    };
    for (const Trip& trip : {Trip{"GarageCanvas/Garage/PlayButton", "Driving", 9},
                             Trip{"DrivingCanvas/PauseMenu/MainMenu", "Garage", 4}}) {
        SCOPED_TRACE(trip.to);
        if (trip.to == std::string("Garage")) {
            ASSERT_TRUE(Click("DrivingCanvas/PauseMenuButton"));
        }
        ASSERT_TRUE(ClickOn(engine, trip.press));
        // From the frame of the click on, as each is drawn.
        std::vector<float> fills;
        for (int frame = 0; frame < 120; ++frame) {
            GameObject* bar = Shown("SceneLoader/LoadingScreen/Progress");
            if (bar && (fills.empty() || fills.back() != bar->GetComponent<ui::Image>()->fillAmount()))
                fills.push_back(bar->GetComponent<ui::Image>()->fillAmount());
            if (engine::SceneManager::GetActiveScene().name() == trip.to) break;
            RunFrames(1);
        }
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), trip.to);
        ASSERT_GE(fills.size(), trip.steps) << "the bar moved through a value for each step";
        EXPECT_LT(fills.front(), 0.2f);
        EXPECT_FLOAT_EQ(fills.back(), 0.9f);
        EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end())) << "never back";
        RunFrames(5);
    }
}

TEST_F(GaragePlayTest, RenamingKeepsTheSavedAvatar) {
    // Consent given and the day's welcome behind, but no name yet.
    PrefsStore::SetBool(PrefKeys::PRIVACY_KEY, true);
    PrefsStore::SetBool(PrefKeys::TERMSNCONDITIONS_KEY, true);
    const std::string today = engine::CalendarClock::Format(engine::CalendarClock::Now());
    PrefsStore::SetString(TavriPlugins::PrefKeysManager::TIME_STAMP_KEY, today);
    PrefsStore::SetString(TavriPlugins::PrefKeysManager::TIME_STAMP_DAILY_KEY, today);
    OpenGarage();
    RunFor(3.0);  // the registration screen fades in for a new player
    const std::string screen = "MenuOverlayCanvas/RegistrationScreen/Backdrop/Screen/";
    ASSERT_NE(Shown(screen + "Name"), nullptr);
    Shown(screen + "Name")->GetComponent<ui::InputField>()->SetText("Robin");
    ASSERT_TRUE(Click(screen + "Avatars/Avatar2"));
    ASSERT_TRUE(Click(screen + "Confirm"));
    RunFor(3.0);
    ASSERT_EQ(RegistrationManager::CurrentAvatar(), 2);

    // Another visit to the garage: the profile screen is made afresh.
    OpenGarage();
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
                    stats->NosBar->GetComponent<ui::Image>()->fillAmount())
        << "-10 reads as 0";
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

// A rim pressed in the garage shows there as a preview; the car on the road wears only the rim
// the player owns and chose.
TEST_F(GaragePlayTest, ARimOnlyPreviewedStaysInTheGarage) {
    ReturningPlayer();
    PrefsStore::SetInt("0Ring3", 3);  // rim 3 of the Pebble is bought and chosen
    PrefsStore::SetInt("0RingID", 3);
    OpenGarage();
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/GarageButton"));
    ASSERT_TRUE(Click("GarageCanvas/Garage/RimsTab"));
    ASSERT_TRUE(Click("GarageCanvas/Garage/Rims/Rim2"));
    ASSERT_NE(Shown("GarageCanvas/RimPurchaseWindow"), nullptr) << "rim 2 is for sale";
    auto shownRims = [] {
        std::vector<int> worn;
        for (RingParent* rims : MenuManager::menuManager->Cars[0]->GetComponentsInChildren<RingParent>(false))
            worn.push_back(rims->currentRing());
        return worn;
    };
    EXPECT_EQ(shownRims(), std::vector<int>(4, 2)) << "the garage previews it";
    ASSERT_TRUE(Click("GarageCanvas/RimPurchaseWindow/Close"));
    ASSERT_NE(PlayAndDrive(), nullptr);
    std::vector<int> worn;
    for (RingParent* rims : PlayerCarObject()->GetComponentsInChildren<RingParent>(false))
        worn.push_back(rims->currentRing());
    EXPECT_EQ(worn, std::vector<int>(4, 3)) << "the road car wears its bought rim";
}

// The middle of the card of car `index` in the garage's lists.
engine::Vector2 CardOf(int index) {
    for (const auto& card : MenuManager::menuManager->CarsUI)
        if (card && card->id() == index) return card->GetComponent<ui::RectTransform>()->screenRect().center();
    return {-1.0f, -1.0f};
}

// A car for sale shows its levels, but neither the for-sale panel's dim nor the greyed buttons
// let an upgrade through; PLAY still drives the owned car.
TEST_F(GaragePlayTest, ACarOnSaleCannotBeUpgraded) {
    ReturningPlayer();
    OpenGarage();
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/GarageButton"));
    ASSERT_TRUE(Click("GarageCanvas/Garage/Showroom"));
    test_support::MouseClick(engine, CardOf(1));  // the Tern, for sale
    RunFor(0.5);
    ASSERT_NE(Shown("GarageCanvas/BuyUI"), nullptr);
    ASSERT_NE(Shown("GarageCanvas/BuyUIBackdrop"), nullptr) << "the offer dims the garage";
    EXPECT_TRUE(Click("GarageCanvas/Garage/Upgrades/Buy0"));  // under the dim
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::MONEY_KEY, 1000), 1000);
    ASSERT_TRUE(Click("GarageCanvas/BuyUI/Close"));
    EXPECT_TRUE(Click("GarageCanvas/Garage/Upgrades/Buy0"));
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::MONEY_KEY, 1000), 1000);
    EXPECT_FALSE(PrefsStore::HasKey("Engine1"));
    EXPECT_NE(Shown("GarageCanvas/Garage/Upgrades/NotOwned"), nullptr) << "the page says why";
    EXPECT_EQ(Label("GarageCanvas/Garage/Upgrades/Level0"), "0/10") << "and still shows the levels";
    vehicle::CarController* car = PlayAndDrive();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform()->GetSiblingIndex(), 0);
}

// One garage dialog at a time, each over the dimmed garage.
TEST_F(GaragePlayTest, OneGarageDialogAtATime) {
    ReturningPlayer();
    PrefsStore::SetInt(PrefKeys::MONEY_KEY, 300);
    OpenGarage();
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/GarageButton"));
    ASSERT_TRUE(Click("GarageCanvas/Garage/Showroom"));
    test_support::MouseClick(engine, CardOf(1));
    RunFor(0.5);
    ASSERT_TRUE(Click("GarageCanvas/BuyUI/Buy"));
    ASSERT_NE(Shown("GarageCanvas/PurchaseFailedUI"), nullptr) << "NOT ENOUGH COINS";
    ASSERT_TRUE(Click("MenuOverlayCanvas/SettingsButton"));
    RunFor(2.0);
    auto* settings = engine::FindObjectOfType<UIScreenFader>(true);
    for (UIScreenFader* fader : engine::FindObjectsOfType<UIScreenFader>(true))
        if (fader->gameObject()->name() == "OptionsScreen") settings = fader;
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->alpha, 0.0f) << "SETTINGS waits for the notice";
    ASSERT_TRUE(Click("GarageCanvas/PurchaseFailedUI/OK"));
    ASSERT_TRUE(Click("GarageCanvas/BuyUI/Close"));

    PrefsStore::SetInt(PrefKeys::MONEY_KEY, 1000);
    test_support::MouseClick(engine, CardOf(1));
    RunFor(0.5);
    ASSERT_TRUE(Click("GarageCanvas/BuyUI/Buy"));
    EXPECT_NE(Shown("GarageCanvas/PurchaseSuccessUI"), nullptr);
    EXPECT_EQ(Shown("GarageCanvas/BuyUI"), nullptr) << "the offer goes with the purchase";
}

// A point on the screen that no interface element takes: the showroom floor or the road.
engine::Vector2 EmptyScreenPoint() {
    for (float y = 0.5f; y < 0.95f; y += 0.05f)
        for (float x = 0.3f; x < 0.7f; x += 0.05f) {
            const engine::Vector2 at{x * engine::Screen::width(), y * engine::Screen::height()};
            if (ui::EventSystem::RaycastAll(at).empty()) return at;
        }
    return {-1.0f, -1.0f};
}

size_t Clicks() { return audio::AudioSystem::Get().log().CountOf(scenes::MenuSounds::ButtonClick()->name()); }

TEST_F(GaragePlayTest, APressOnAControlClicksAndAPressOnNothingDoesNot) {
    ReturningPlayer();
    OpenGarage();
    const size_t start = Clicks();
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/GarageButton"));
    EXPECT_EQ(Clicks(), start + 1) << "the garage has its listener";
    const engine::Vector2 floor = EmptyScreenPoint();
    ASSERT_GE(floor.x, 0.0f);
    test_support::MouseClick(engine, floor);
    EXPECT_EQ(Clicks(), start + 1);
    ASSERT_NE(PlayAndDrive(), nullptr);
    const size_t driving = Clicks();
    ASSERT_TRUE(Click("DrivingCanvas/EngineButtons/StartEngine"));
    EXPECT_EQ(Clicks(), driving + 1) << "the press that selects START clicks";
    const engine::Vector2 road = EmptyScreenPoint();
    ASSERT_GE(road.x, 0.0f);
    test_support::MouseClick(engine, road);
    test_support::MouseClick(engine, road);
    EXPECT_EQ(Clicks(), driving + 1) << "presses on the road do not";
}

// SOUND off silences the effects, on the road too; the music keeps its own switch.
TEST_F(GaragePlayTest, TheSoundSwitchSilencesTheEffectsAndLeavesTheMusic) {
    ReturningPlayer();
    OpenGarage();
    const std::string screen = "MenuOverlayCanvas/OptionsScreen/Backdrop/Screen/";
    ASSERT_TRUE(Click("MenuOverlayCanvas/SettingsButton"));
    RunFor(2.0);
    ASSERT_TRUE(Click(screen + "SOUNDTab"));
    ASSERT_TRUE(Click(screen + "Pages/SOUND/SOUND"));
    EXPECT_FALSE(Shown(screen + "Pages/SOUND/SOUND")->GetComponent<ToggleButtonControl>()->CurrentStatus);
    ASSERT_TRUE(Click(screen + "Close"));
    RunFor(2.0);
    const audio::AudioLog& played = audio::AudioSystem::Get().log();
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/GarageButton"));
    ASSERT_NE(played.Last(), nullptr);
    EXPECT_EQ(played.Last()->clip, scenes::MenuSounds::ButtonClick()->name());
    EXPECT_FLOAT_EQ(played.Last()->volume, 0.0f);
    audio::AudioSource* music = MusicPlayer::Instance()->BackgroundMusicPlayer();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    for (const audio::PlayingSound& sound : audio::AudioSystem::Get().Playing()) {
        if (sound.clip == scenes::MenuSounds::MenuTheme()->name()) {
            EXPECT_GT(sound.volume, 0.0f);
        }
    }

    ASSERT_NE(PlayAndDrive(), nullptr);
    ASSERT_TRUE(Click("DrivingCanvas/EngineButtons/StartEngine"));
    RunFor(1.0);
    bool beeped = false;
    for (const audio::PlayRecord& r : played.entries())
        if (r.clip == "BeltBeep") {
            beeped = true;
            EXPECT_FLOAT_EQ(r.volume, 0.0f);
        }
    EXPECT_TRUE(beeped);
}

TEST_F(GaragePlayTest, TheMainMenuCountsABoughtCarAtOnce) {
    ReturningPlayer();
    OpenGarage();
    EXPECT_EQ(Label("GarageCanvas/MainMenu/Cars"), "CARS 1/30");
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/GarageButton"));
    ASSERT_TRUE(Click("GarageCanvas/Garage/Showroom"));
    test_support::MouseClick(engine, CardOf(1));
    RunFor(0.5);
    ASSERT_TRUE(Click("GarageCanvas/BuyUI/Buy"));
    ASSERT_TRUE(Click("GarageCanvas/PurchaseSuccessUI/OK"));
    ASSERT_TRUE(Click("GarageCanvas/Garage/BackButton"));
    EXPECT_EQ(Label("GarageCanvas/MainMenu/Cars"), "CARS 2/30");
}

// Every car's card shows a car: its shape stands out from the plate under it (the Glacier's
// black was lost on a black plate).
TEST_F(GaragePlayTest, EveryCarsIconStandsOutFromItsPlate) {
    ReturningPlayer();
    OpenGarage();
    ASSERT_EQ(MenuManager::menuManager->CarsUI.size(), 30u);
    for (const auto& card : MenuManager::menuManager->CarsUI) {
        ASSERT_TRUE(card);
        ASSERT_TRUE(card->iconImage);
        const auto& sprite = card->iconImage->sprite;
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->texture(), nullptr);
        const render::Rect r = sprite->rect();
        auto lightness = [&](int x, int y) {
            const engine::Color c = sprite->texture()->GetPixel(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y);
            return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        };
        // The door in the middle of the car's side against the plate's corner.
        const int doorX = static_cast<int>(r.width) / 2, doorY = static_cast<int>(r.height * 0.4f);
        EXPECT_GT(std::fabs(lightness(doorX, doorY) - lightness(1, 1)), 0.2f)
            << MenuManager::menuManager->Cars[card->id()]->CarName;
    }
}

TEST_F(GaragePlayTest, TheStoreShowsWhatEachCoinPackCosts) {
    ReturningPlayer();
    OpenGarage();
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/StoreButton"));
    const char* prices[] = {"$0.99", "$3.99", "$6.99", "$9.99"};
    for (int i = 0; i < 4; ++i) {
        GameObject* pack = Shown("StoreCanvas/StorePanel/Pack" + std::to_string(i));
        ASSERT_NE(pack, nullptr) << i;
        EXPECT_NE(pack->GetComponentInChildren<ui::Text>()->text.find(prices[i]), std::string::npos) << i;
    }
}

// The car on show stands above the car lists, wheels and all: rims are chosen by looking at them.
TEST_F(GaragePlayTest, TheCarOnShowStandsClearOfTheCarLists) {
    ReturningPlayer();
    OpenGarage();
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/GarageButton"));
    const engine::Vector3 ground =
        engine::Camera::main()->WorldToScreenPoint(MenuManager::menuManager->CarsParent->transform()->position());
    EXPECT_GT(ground.y, RectOf("GarageCanvas/Garage/CarLists").yMax());
}

// Every E car is the player's (the VIP pass gave them): the E tab says why it takes no press.
TEST_F(GaragePlayTest, AClassWithNothingLeftForSaleSaysItIsAllOwned) {
    ReturningPlayer();
    for (const char* key : {"car_aurora_e", "car_solstice", "car_tempest", "car_glacier", "car_zephyr_one"})
        PrefsStore::SetBool(key, false);
    OpenGarage();
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/GarageButton"));
    GameObject* cross = Shown("GarageCanvas/Garage/Classes/E_Class/Cross");
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(Label("GarageCanvas/Garage/Classes/E_Class/Cross/Label"), "ALL OWNED");
    EXPECT_EQ(Shown("GarageCanvas/Garage/Classes/D_Class/Cross"), nullptr);
}

// "VIP DRIVER" once stood over the player's avatar and name.
TEST_F(GaragePlayTest, TheVipBadgeStandsClearOfTheProfile) {
    ReturningPlayer();
    OpenGarage();
    const render::Rect badge = RectOf("GarageCanvas/MainMenu/VipBadge");
    for (const char* other : {"GarageCanvas/MainMenu/ProfileAvatar", "GarageCanvas/MainMenu/ProfileName",
                              "GarageCanvas/MainMenu/ProfileButton"}) {
        const render::Rect r = RectOf(other);
        EXPECT_FALSE(badge.xMin() < r.xMax() && r.xMin() < badge.xMax() && badge.yMin() < r.yMax() &&
                     r.yMin() < badge.yMax())
            << other;
    }
}

// A rim the player cannot afford says so, over the purchase window, and takes nothing.
TEST_F(GaragePlayTest, ARimThePlayerCannotAffordSaysSo) {
    ReturningPlayer();
    PrefsStore::SetInt(PrefKeys::MONEY_KEY, 10);
    OpenGarage();
    ASSERT_TRUE(Click("GarageCanvas/MainMenu/GarageButton"));
    ASSERT_TRUE(Click("GarageCanvas/Garage/RimsTab"));
    ASSERT_TRUE(Click("GarageCanvas/Garage/Rims/Rim2"));
    ASSERT_TRUE(Click("GarageCanvas/RimPurchaseWindow/Buy"));
    GameObject* notice = Shown("GarageCanvas/RimNotEnoughCoins");
    ASSERT_NE(notice, nullptr);
    const std::vector<GameObject*> hits = ui::EventSystem::RaycastAll(test_support::CentreOf(*notice));
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front()->transform()->IsChildOf(notice->transform())) << "the notice is on top";
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::MONEY_KEY), 10);
    EXPECT_NE(PrefsStore::GetInt("0Ring2"), 3);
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
