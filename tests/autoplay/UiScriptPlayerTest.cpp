/*
 * Runs short text scripts against the real garage scene and checks what they did to the screen,
 * the saved values and the car. Each test prepares the saves first, then opens the garage, then
 * hands the script to RunUiScript, whose result carries ok, the line that stopped it and a reason.
 * Saves written before OpenGarage decide which screen the script meets: a returning player gets
 * the main menu, a new one the consent dialog.
 */
#include <gtest/gtest.h>

#include "core/PrefsStore.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/VirtualClock.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "scenes/GameScenes.h"
#include "support/GameTest.h"
#include "support/ReturningPlayer.h"
#include "support/UiScriptRun.h"

namespace {

// The garage as the game builds it, played by scripts through the pointer and the keys.
class UiScriptPlayerTest : public GameTest {
protected:
    void OpenGarage() {
        scenes::GameScenes::Register({});
        engine::SceneManager::LoadScene(scenes::GameScenes::kGarage);
        RunFrames(2);
    }
};

TEST_F(UiScriptPlayerTest, AScriptBuysACarThroughTheGaragesOwnButtons) {
    test_support::ReturningPlayer();
    OpenGarage();
    const auto run = test_support::RunUiScript(engine, R"(
        press "GARAGE"
        expect-visible "SHOWROOM"
        press "SHOWROOM"
        press "Tern"
        press "BUY"
        expect-visible "CAR PURCHASED"
        press "OK"
        expect-pref Coins int 500
        expect-onscreen "PLAY"
    )");
    EXPECT_TRUE(run.ok) << run.Describe();
    // Owned is stored as false under the car's key. The default of true makes a purchase that
    // saved nothing fail here.
    EXPECT_FALSE(PrefsStore::GetBool("car_tern", true));
}

TEST_F(UiScriptPlayerTest, APressOnAControlHiddenUnderADialogStopsTheScriptAtItsLine) {
    OpenGarage();  // a new player: the consent dialog stands over the main menu
    const auto run = test_support::RunUiScript(engine, R"(
        expect-visible "ACCEPT TERMS"
        press "GARAGE"
        press "ACCEPT TERMS"
    )");
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.line, 3);
    EXPECT_TRUE(run.reason.starts_with("press \"GARAGE\": \"GARAGE\" is covered by ")) << run.reason;
    EXPECT_FALSE(PrefsStore::GetBool(PrefKeys::TERMSNCONDITIONS_KEY, false));  // nothing after it ran
}

TEST_F(UiScriptPlayerTest, AFailedCheckOrAnActionWithNothingToActOnStopsTheScriptWithTheReason) {
    struct Case {
        const char* line;
        const char* reason;
    } cases[] = {
        {"expect-pref Coins int 999", "expect-pref Coins int 999: Coins is 1000"},
        {"expect-pref Coins string \"1000\"", "expect-pref Coins string \"1000\": Coins holds no saved string"},
        {"expect-pref NoSuchKey int 1", "expect-pref NoSuchKey int 1: NoSuchKey holds no saved int"},
        {"expect-visible \"SHOWROOM\"", "expect-visible \"SHOWROOM\": nothing shown is called \"SHOWROOM\""},
        {"type \"Robin\"", "type \"Robin\": no text field is selected to type into"},
        {"screenshot garage.png", "screenshot garage.png: a screenshot needs the window (--window)"},
        {"press \"FLY\"", "press \"FLY\": nothing on the screen is called \"FLY\" (it offers "},
    };
    test_support::ReturningPlayer();
    // Set after ReturningPlayer so that this amount stands; the first two cases name it in their
    // reasons.
    PrefsStore::SetInt("Coins", 1000);
    OpenGarage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto run = test_support::RunUiScript(engine, std::string("expect-visible \"GARAGE\"\n") + c.line);
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.line, 2);
        EXPECT_TRUE(run.reason.starts_with(c.reason)) << run.reason;
    }
}

TEST_F(UiScriptPlayerTest, KeysAndTypingReachTheFocusedField) {
    OpenGarage();
    // The new player answers the consent dialog, then registers by keyboard.
    const auto run = test_support::RunUiScript(engine, R"(
        press "ACCEPT TERMS"
        press "ACCEPT PRIVACY POLICY"
        press "Your name"
        type "Robin"
        type "\b\bbin"
        key Return
        press "Avatar1"
        press "CONFIRM"
        expect-pref ZVBCCUSER string "Robbin"
    )");
    EXPECT_TRUE(run.ok) << run.Describe();
}

TEST_F(UiScriptPlayerTest, ADragMovesASliderAndAHoldOnAPadDrivesTheCar) {
    engine.virtualClock()->SetFrameStep(0.02);
    test_support::ReturningPlayer();
    PrefsStore::SetBool("AdRemoved", true);  // no house ad on the way to the road
    OpenGarage();
    // Read before the script runs, since the check below is on the change: dragging the slider 80
    // pixels to the left must lower the volume by more than 0.2, whatever it started at.
    const float volume = audio::AudioListener::volume();
    const auto run = test_support::RunUiScript(engine, R"(
        press "SETTINGS"
        wait 1
        press "SOUND"
        drag "Volume" -80 0
        press "CLOSE"
        press "PLAY"
        press "START"
        hold "GAS" 4
    )");
    // A script that stopped early may never have left the garage, so the test ends here instead of
    // looking for a car to measure.
    ASSERT_TRUE(run.ok) << run.Describe();
    EXPECT_LT(audio::AudioListener::volume(), volume - 0.2f);
    vehicle::CarController* car = vehicle::VehicleSceneManager::Instance()->activePlayerVehicle();
    ASSERT_NE(car, nullptr);
    EXPECT_GT(car->speed(), 20.0f);
}

}  // namespace
