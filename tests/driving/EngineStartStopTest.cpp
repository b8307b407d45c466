/*
 * Checks that a click on one of two engine buttons switches the car's engine, raises the matching
 * event and swaps which button is visible. The fixture marks the buttons with StartUI and StopUI,
 * and Control puts an EngineStartStop on an object below or outside a car. One frame has to run
 * before the first click, because the control picks up the marked buttons in it. One test follows
 * a full on and off cycle on a built car, the other repeats the clicks with no car above the
 * control.
 */
#include <gtest/gtest.h>

#include "driving/EngineStartStop.h"
#include "driving/StartUI.h"
#include "driving/StopUI.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"
#include "support/GameTest.h"

using engine::GameObject;

namespace {

// The driving screen's two marked engine buttons (stop hidden, as the scene places them) and a
// car whose engine control sits on a child of the car.
class EngineStartStopTest : public GameTest {
protected:
    ui::Button* start = ui::Widgets::MakeButton(nullptr, "Start", "START").button;
    ui::Button* stop = ui::Widgets::MakeButton(nullptr, "Stop", "STOP").button;
    std::shared_ptr<audio::AudioClip> sound = audio::AudioClip::Create("EngineStart", 4410, 1, 22050);

    void SetUp() override {
        start->gameObject()->AddComponent<StartUI>();
        stop->gameObject()->AddComponent<StopUI>();
        stop->gameObject()->SetActive(false);
    }
    EngineStartStop* Control(GameObject* on) {
        auto* control = on->AddComponent<EngineStartStop>();
        control->EngineStartSound = sound;
        control->StartUI = Make("Elsewhere");  // overwritten by the markers
        return control;
    }
    bool StartShown() const { return start->gameObject()->activeSelf(); }
    bool StopShown() const { return stop->gameObject()->activeSelf(); }
};

TEST_F(EngineStartStopTest, TheButtonsRunTheCarsEngineAndTakeTurnsShowing) {
    GameObject* car = vehicle::CarBuilder::Build({});
    car->transform()->SetPosition({5, 0.4f, 7});
    auto* engineOf = car->GetComponent<vehicle::CarController>();
    engineOf->engineRunning = false;
    EngineStartStop* control = Control(Make("Dashboard", car->transform()));
    int designerCalls = 0;
    control->OnEngineStart.AddListener([&] {
        EXPECT_FALSE(engineOf->engineRunning);  // the scene's listeners come first
        ++designerCalls;
    });
    // After this frame the placeholder given in Control must be gone. The stop button is found
    // although it is switched off, so the lookup has to include inactive objects.
    RunFrames(1);
    EXPECT_EQ(control->StartUI, start->gameObject());
    EXPECT_EQ(control->StopUI, stop->gameObject());

    start->Click();
    EXPECT_TRUE(engineOf->engineRunning);
    EXPECT_EQ(designerCalls, 1);
    EXPECT_FALSE(StartShown());
    EXPECT_TRUE(StopShown());
    const audio::PlayRecord* played = audio::AudioSystem::Get().log().Last();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->clip, "EngineStart");
    EXPECT_EQ(played->kind, audio::PlayKind::AtPoint);
    EXPECT_EQ(played->position, (engine::Vector3{5, 0.4f, 7}));  // at the car, not its dashboard

    stop->Click();
    EXPECT_FALSE(engineOf->engineRunning);
    EXPECT_TRUE(StartShown());
    EXPECT_FALSE(StopShown());
    // The count is still the one from the start click: stopping the engine plays nothing through
    // the log.
    EXPECT_EQ(audio::AudioSystem::Get().log().total(), 1u);
}

TEST_F(EngineStartStopTest, WithoutACarTheButtonsStillTakeTurns) {
    EngineStartStop* control = Control(Make("Loose"));
    int stops = 0;
    control->OnEngineStop.AddListener([&] { ++stops; });
    RunFrames(1);
    start->Click();
    EXPECT_TRUE(StopShown());
    stop->Click();
    EXPECT_TRUE(StartShown());
    EXPECT_FALSE(StopShown());
    EXPECT_EQ(stops, 1);
    // Nobody listens to the start event here, so the start click above also covers raising it with
    // no listeners.
    EXPECT_EQ(control->OnEngineStart.GetListenerCount(), 0u);
}

}  // namespace
