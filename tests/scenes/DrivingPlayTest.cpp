// The assembled driving scene played through the real pointer and keys, where its pieces meet:
// each test fails on the fault a player found there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "driving/GameManager.h"
#include "missions/MissionsManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Find.h"
#include "platform/engine/GamePause.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/VirtualClock.h"
#include "platform/input/InputSystem.h"
#include "platform/legacy/CameraManager.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "scenes/GameScenes.h"
#include "support/GameTest.h"
#include "support/ScenePointer.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using test_support::Shown;

class DrivingPlayTest : public GameTest {
protected:
    input::SimulatedInput& device = input::InputSystem::Get().simulated();

    // At the game's own 1280 x 720, where the layout was found to overlap.
    DrivingPlayTest() {
        engine.virtualClock()->SetFrameStep(0.02);
        engine::Screen::SetShownSize(1280, 720);
    }

    // Scene content is read on a worker thread: wait in real time, frame by frame, for it.
    bool Open(int mode = GameManager::kFreeDriveMode) {
        PrefsStore::SetInt(PrefKeys::CURRENT_MODE_KEY, mode);
        scenes::GameScenes::Register({});
        engine::SceneManager::LoadSceneAsync(scenes::GameScenes::kDriving);
        const bool arrived = RunFramesUntilScene("Driving");
        RunFrames(3);  // the game manager switches the car on; its parts start the frame after
        return arrived;
    }
    static vehicle::CarController* PlayerCar() {
        vehicle::VehicleSceneManager* m = vehicle::VehicleSceneManager::Instance();
        return m ? m->activePlayerVehicle() : nullptr;
    }
    // A click through the pointer on the driving screen's element at `path`.
    bool Click(const std::string& path) {
        const bool shown = test_support::ClickOn(engine, "DrivingCanvas/" + path);
        RunFrames(2);
        return shown;
    }
    void Key(input::KeyCode key) {
        device.PressKey(key);
        RunFrames(1);
        device.ReleaseKey(key);
        RunFrames(1);
    }
    static render::Rect RectOf(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go ? go->GetComponent<ui::RectTransform>()->screenRect() : render::Rect{};
    }
    static bool Overlap(const render::Rect& a, const render::Rect& b) {
        return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
    }
    static bool Reachable(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        auto* control = go ? go->GetComponent<ui::Selectable>() : nullptr;
        return control && ui::KeyboardNavigation::IsReachable(*control);
    }
    // Every graphic drawn after `panel`, outside it, that lies over part of it.
    static std::vector<std::string> DrawnOver(GameObject& panel) {
        const render::Rect area = panel.GetComponent<ui::RectTransform>()->screenRect();
        std::vector<std::string> over;
        bool after = false;
        for (ui::Graphic* g : ui::CanvasWalk::DrawnGraphics()) {
            if (g->gameObject() == &panel) {
                after = true;
                continue;
            }
            if (!after || g->transform()->IsChildOf(panel.transform())) continue;
            if (Overlap(g->GetComponent<ui::RectTransform>()->screenRect(), area))
                over.push_back(g->gameObject()->name());
        }
        return over;
    }
    // Runs on until the tank is dry, with the throttle held.
    bool DriveDry() {
        vehicle::CarController* car = PlayerCar();
        if (!car) return false;
        car->fuelTank = 0.05f;
        device.PressKey(input::KeyCode::UpArrow);
        const bool dry = engine.RunUntil([] { return Shown("DrivingCanvas/OutOfFuel") != nullptr; }, 30.0);
        device.ReleaseKey(input::KeyCode::UpArrow);
        RunFrames(2);
        return dry;
    }
};

// The FPS read-out once locked the player out of the pause menu for good.
TEST_F(DrivingPlayTest, TheFrameTimeReadOutLeavesThePauseMenuViewAndTheDistanceToThePlayer) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Click("PauseMenuButton"));
    ASSERT_TRUE(Click("PauseMenu/FrameTime"));
    EXPECT_EQ(PrefsStore::GetInt("ShowFPS"), 1);
    GameObject* readOut = Shown("DrivingCanvas/FrameTimeReadOut");
    ASSERT_NE(readOut, nullptr);
    for (const char* other : {"DrivingCanvas/Distance", "DrivingCanvas/PauseMenuButton", "DrivingCanvas/ViewButton",
                              "DrivingCanvas/SeatBeltButton", "DrivingCanvas/PauseMenu"})
        EXPECT_FALSE(Overlap(readOut->GetComponent<ui::RectTransform>()->screenRect(), RectOf(other))) << other;

    ASSERT_TRUE(Click("PauseMenuButton"));
    EXPECT_EQ(Shown("DrivingCanvas/PauseMenu"), nullptr) << "the menu's button folds it";
    Key(input::KeyCode::Escape);
    EXPECT_NE(Shown("DrivingCanvas/PauseMenu"), nullptr) << "Escape opens it";
    Key(input::KeyCode::Escape);
    EXPECT_EQ(Shown("DrivingCanvas/PauseMenu"), nullptr);
    EXPECT_TRUE(Reachable("DrivingCanvas/PauseMenuButton"));
    EXPECT_TRUE(Reachable("DrivingCanvas/ViewButton"));

    // The next drive, with the read-out still on.
    ASSERT_TRUE(Open());
    ASSERT_NE(Shown("DrivingCanvas/FrameTimeReadOut"), nullptr);
    ASSERT_TRUE(Click("PauseMenuButton"));
    EXPECT_NE(Shown("DrivingCanvas/PauseMenu"), nullptr);
}

TEST_F(DrivingPlayTest, AnOpenPauseMenuHoldsTheClockTheTankAndTheCarWhileItsButtonsWork) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Click("EngineButtons/StartEngine"));
    ASSERT_TRUE(Click("SeatBeltWarning/Fasten"));
    vehicle::CarController* car = PlayerCar();
    ASSERT_NE(car, nullptr);
    device.PressKey(input::KeyCode::UpArrow);
    RunFor(2.0);
    ASSERT_GT(car->speed(), 10.0f);
    ASSERT_TRUE(Click("PauseMenuButton"));
    EXPECT_TRUE(engine::GamePause::IsHeldBy(engine::GamePause::Source::Menu));
    const float fuel = car->fuelTank;
    const Vector3 at = car->transform()->position();
    const float clock = engine::Time::time();
    RunFor(5.0);
    EXPECT_FLOAT_EQ(car->fuelTank, fuel);
    EXPECT_LT(Vector3::Distance(car->transform()->position(), at), 0.01f);
    EXPECT_FLOAT_EQ(engine::Time::time(), clock);
    // The menu's own screens still come up and go.
    ASSERT_TRUE(Click("PauseMenu/Controls"));
    EXPECT_NE(Shown("DrivingCanvas/ControlsSettings/Panel"), nullptr);
    ASSERT_TRUE(Click("ControlsSettings/Panel/Close"));
    EXPECT_EQ(Shown("DrivingCanvas/ControlsSettings/Panel"), nullptr);

    ASSERT_TRUE(Click("PauseMenuButton"));
    EXPECT_FALSE(engine::GamePause::IsPaused());
    RunFor(1.0);
    device.ReleaseKey(input::KeyCode::UpArrow);
    EXPECT_LT(car->fuelTank, fuel) << "driving on burns fuel again";
    EXPECT_GT(engine::Time::time(), clock);
}

// VIEW switches from the chase camera to the orbit camera: the chase camera stops drawing.
TEST_F(DrivingPlayTest, ViewSwitchesTheChaseCameraOff) {
    ASSERT_TRUE(Open());
    auto* cameras = engine::FindObjectOfType<legacy::CameraManager>();
    ASSERT_NE(cameras, nullptr);
    ASSERT_EQ(cameras->cameras.size(), 2u);
    ASSERT_TRUE(cameras->cameras[0]) << "the chase camera the scene made";
    GameObject* chase = cameras->cameras[0].get();
    EXPECT_NE(chase->GetComponent<engine::Camera>(), nullptr);
    ASSERT_TRUE(Click("ViewButton"));
    RunFrames(2);
    EXPECT_FALSE(chase->activeInHierarchy());
    for (const auto& draw : render::RenderSystem::Get().draws())
        EXPECT_NE(draw.camera.get(), chase->GetComponent<engine::Camera>()) << "the chase camera still draws";
}

// STOP and START again with the belt off once stacked a second beeper on the first.
TEST_F(DrivingPlayTest, StartingAgainWithTheBeltOffKeepsOneBeeper) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Click("EngineButtons/StartEngine"));
    ASSERT_TRUE(Click("EngineButtons/StopEngine"));
    ASSERT_TRUE(Click("EngineButtons/StartEngine"));
    const size_t before = audio::AudioSystem::Get().log().CountOf("BeltBeep");
    RunFor(1.49);
    EXPECT_LE(audio::AudioSystem::Get().log().CountOf("BeltBeep") - before, 3u);
}

// The belt's reminder once lay over the out-of-fuel screen and took REFILL's presses.
TEST_F(DrivingPlayTest, TheOutOfFuelScreenComesFirstAndItsButtonsTakeThePresses) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Click("EngineButtons/StartEngine"));
    ASSERT_NE(Shown("DrivingCanvas/SeatBeltWarning"), nullptr) << "the belt is off";
    ASSERT_TRUE(DriveDry());
    GameObject* screen = Shown("DrivingCanvas/OutOfFuel");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(DrawnOver(*screen), std::vector<std::string>{});
    const int cans = PrefsStore::GetInt(PrefKeys::FUEL_KEY, 5);
    ASSERT_TRUE(Click("OutOfFuel/Refill"));
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::FUEL_KEY, 5), cans - 1);
    EXPECT_EQ(Shown("DrivingCanvas/OutOfFuel"), nullptr);
    EXPECT_NE(Shown("DrivingCanvas/SeatBeltWarning"), nullptr) << "the reminder comes back";
}

// What the player opens over the road is drawn whole: the guidance arrow's distance, built
// earlier, stays under CONTROLS.
TEST_F(DrivingPlayTest, NothingIsDrawnOverTheControlsScreen) {
    ASSERT_TRUE(Open(GameManager::kMissionsMode));
    ASSERT_TRUE(engine.RunUntil([] { return Shown("DrivingCanvas/NewMission") != nullptr; }, 16.0));
    ASSERT_TRUE(Click("NewMission/Go"));
    ASSERT_NE(Shown("DrivingCanvas/GuidanceArrow/Distance"), nullptr);
    ASSERT_TRUE(Click("PauseMenuButton"));
    ASSERT_TRUE(Click("PauseMenu/Controls"));
    GameObject* panel = Shown("DrivingCanvas/ControlsSettings/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(DrawnOver(*panel), std::vector<std::string>{});
}

// The mission's offer once lay over the house ads' banner beside it.
// The pause menu's screens take turns in the middle of the road: opening one puts away the one
// that was open, rather than laying a second panel over part of the first.
TEST_F(DrivingPlayTest, ThePauseMenusScreensReplaceEachOther) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Click("PauseMenuButton"));
    auto statistics = [] {
        int shown = 0;
        engine::Transform* canvas = GameObject::Find("DrivingCanvas")->transform();
        for (int i = 0; i < canvas->childCount(); ++i) {
            const GameObject* panel = canvas->GetChild(i)->gameObject();
            if (panel->name() == "StatisticsPanel(Clone)" && panel->activeInHierarchy() && !panel->IsDestroying())
                ++shown;
        }
        return shown;
    };
    auto controls = [] { return Shown("DrivingCanvas/ControlsSettings/Panel") != nullptr; };
    ASSERT_TRUE(Click("PauseMenu/Controls"));
    ASSERT_TRUE(controls());
    ASSERT_TRUE(Click("PauseMenu/Statistics"));
    EXPECT_EQ(statistics(), 1);
    EXPECT_FALSE(controls()) << "the statistics replace the controls";
    ASSERT_TRUE(Click("PauseMenu/Statistics"));
    EXPECT_EQ(statistics(), 1) << "pressed again, the one panel stays";
    ASSERT_TRUE(Click("PauseMenu/Controls"));
    EXPECT_TRUE(controls());
    EXPECT_EQ(statistics(), 0) << "the controls replace the statistics";
}

TEST_F(DrivingPlayTest, TheMissionOfferLeavesTheHouseAdsClear) {
    ASSERT_TRUE(Open(GameManager::kMissionsMode));
    ASSERT_TRUE(engine.RunUntil([] { return Shown("DrivingCanvas/NewMission") != nullptr; }, 16.0));
    const render::Rect offer = RectOf("DrivingCanvas/NewMission");
    int ads = 0;
    engine::Transform* canvas = GameObject::Find("DrivingCanvas")->transform();
    for (int i = 0; i < canvas->childCount(); ++i) {
        engine::Transform* child = canvas->GetChild(i);
        if (!child->gameObject()->name().starts_with("HouseAd")) continue;
        ++ads;
        EXPECT_FALSE(Overlap(child->gameObject()->GetComponent<ui::RectTransform>()->screenRect(), offer))
            << child->gameObject()->name();
    }
    EXPECT_GT(ads, 0);
}

TEST_F(DrivingPlayTest, ThrottleWithTheEngineOffSaysToStartIt) {
    ASSERT_TRUE(Open());
    EXPECT_EQ(Shown("DrivingCanvas/EngineOffHint"), nullptr);
    device.PressKey(input::KeyCode::UpArrow);
    RunFor(0.5);
    EXPECT_NE(Shown("DrivingCanvas/EngineOffHint"), nullptr);
    device.ReleaseKey(input::KeyCode::UpArrow);
    ASSERT_TRUE(Click("EngineButtons/StartEngine"));
    EXPECT_EQ(Shown("DrivingCanvas/EngineOffHint"), nullptr);
}

}  // namespace
