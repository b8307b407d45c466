/*
 * Feeds simulated keys, mouse, touches and tilt to a PlayerDriveInput component and checks what
 * arrives in DriveInput::Player(). The fixture lays out the pads, hands them to the component and
 * selects the touch-screen kind. A test then acts on the device, runs frames so that the component
 * can read it, and looks at the resulting controls. Touches are aimed at rectangles computed from
 * the current layout, so they follow pads that move. The steering kind and the gear mode live in
 * the shared VehicleSettings, and the component shows or hides pads to match once a frame has run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DriveInput.h"
#include "platform/vehicle/Gearbox.h"
#include "platform/vehicle/PlayerDriveInput.h"
#include "platform/vehicle/VehicleSettings.h"
#include "support/EngineTest.h"

using engine::Vector2;
using input::KeyCode;
using vehicle::DriveInput;
using vehicle::MobileController;

namespace {

// The driving screen's pads as the scene lays them out: steering (buttons and wheel) in one
// group on the left, the pedals in another on the right, hand brake and nitro above them.
class PlayerDriveInputTest : public EngineTest {
protected:
    // Bound while the fixture is being constructed. The EngineTest base is constructed before this
    // member, so its constructor has finished by the time the input system is asked for here.
    input::SimulatedInput& device = input::InputSystem::Get().simulated();
    ui::RectTransform* steering = nullptr;
    ui::RectTransform* pedals = nullptr;
    vehicle::PlayerDriveInput::Pads pads;
    vehicle::PlayerDriveInput* controls = nullptr;

    PlayerDriveInputTest() {
        ui::RectTransform* root = ui::Widgets::MakeRect(nullptr, "TouchControls");
        root->Stretch();
        steering = Group(root, "Steering", {0.0f, 0.0f}, {170, 110});
        // The group is 300 wide, so the wheel covers 65 to 235, the left button 5 to 85 and the
        // right one 215 to 295. The wheel thus overlaps both buttons, and a touch there depends on
        // which of them is active.
        pads.steeringWheel = Pad(steering, "SteeringWheel", {0.5f, 0.5f}, {170, 170});
        pads.left = Pad(steering, "Left", {0.15f, 0.5f}, {80, 80});
        pads.right = Pad(steering, "Right", {0.85f, 0.5f}, {80, 80});
        // Mirrors the steering group: anchored to the opposite corner with the offset negated, so
        // the two groups can trade places exactly.
        pedals = Group(root, "Pedals", {1.0f, 0.0f}, {-170, 110});
        pads.brake = Pad(pedals, "Brake", {0.25f, 0.5f}, {100, 140});
        pads.gas = Pad(pedals, "Gas", {0.75f, 0.5f}, {100, 160});
        pads.handBrake = Pad(root, "HandBrake", {0.05f, 0.5f}, {90, 90});
        pads.nitro = Pad(root, "Nitro", {0.95f, 0.5f}, {90, 90});
        pads.shiftUp = Pad(root, "ShiftUp", {0.8f, 0.6f}, {80, 70});
        pads.shiftDown = Pad(root, "ShiftDown", {0.8f, 0.4f}, {80, 70});
        pads.gear = ui::Widgets::MakeText(root->transform(), "Gear", "");
        controls = Make("PlayerControls")->AddComponent<vehicle::PlayerDriveInput>();
        // Handed over only when the set is complete, because this assigns the fixture's whole set
        // at once. A pad put into the fixture's set later would not reach the component by itself.
        controls->pads = pads;
        Kind(MobileController::TouchScreen);
    }

    static ui::RectTransform* Group(ui::RectTransform* parent, const char* name, Vector2 anchor, Vector2 offset) {
        ui::RectTransform* group = ui::Widgets::MakeRect(parent->transform(), name);
        group->SetAnchors(anchor);
        group->anchoredPosition = offset;
        // Both anchors sit on one point, so sizeDelta is the group's full size and not a margin
        // relative to its parent.
        group->sizeDelta = {300, 180};
        return group;
    }
    static ui::RectTransform* Pad(ui::RectTransform* parent, const char* name, Vector2 anchor, Vector2 size) {
        ui::RectTransform* pad = ui::Widgets::MakeRect(parent->transform(), name);
        pad->SetAnchors(anchor);
        pad->anchoredPosition = {0, 0};
        pad->sizeDelta = size;
        return pad;
    }
    // Worked out anew at each call. After the layout changes it gives the new place, so a test
    // that needs the old one must store it first.
    static Vector2 Centre(const engine::Ref<ui::RectTransform>& pad) { return pad->screenRect().center(); }
    static void Kind(MobileController kind) { vehicle::VehicleSettings::Get().mobileController = kind; }
    static DriveInput& Player() { return DriveInput::Player(); }
    // Compares with exact zeros: a released control has to return to rest completely, not just
    // come close.
    static bool Idle() {
        const DriveInput& p = Player();
        return p.throttle == 0.0f && p.brake == 0.0f && p.steering == 0.0f && p.handBrake == 0.0f && !p.nitro;
    }
};

TEST_F(PlayerDriveInputTest, KeysDriveAndLettingGoBringsTheControlsBackToZero) {
    struct Case {
        KeyCode key;
        float throttle, brake, steering, handBrake;
        bool nitro;
    };
    // Each row names all five controls, so a key that moves its own control and disturbs another
    // one fails as well.
    const Case cases[] = {
        {KeyCode::UpArrow, 1, 0, 0, 0, false},    {KeyCode::W, 1, 0, 0, 0, false},
        {KeyCode::DownArrow, 0, 1, 0, 0, false},  {KeyCode::S, 0, 1, 0, 0, false},
        {KeyCode::LeftArrow, 0, 0, -1, 0, false}, {KeyCode::A, 0, 0, -1, 0, false},
        {KeyCode::RightArrow, 0, 0, 1, 0, false}, {KeyCode::D, 0, 0, 1, 0, false},
        {KeyCode::Space, 0, 0, 0, 1, false},      {KeyCode::LeftShift, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        device.PressKey(c.key);
        RunFor(0.5);  // the axes ease in over a third of a second
        EXPECT_FLOAT_EQ(Player().throttle, c.throttle);
        EXPECT_FLOAT_EQ(Player().brake, c.brake);
        EXPECT_FLOAT_EQ(Player().steering, c.steering);
        EXPECT_FLOAT_EQ(Player().handBrake, c.handBrake);
        EXPECT_EQ(Player().nitro, c.nitro);
        device.ReleaseKey(c.key);
        RunFor(0.5);
        EXPECT_TRUE(Idle());
    }
}

// Tab hands the keys to the interface (its arrows walk the menu); once the selected control is
// gone they drive again.
TEST_F(PlayerDriveInputTest, KeysDoNotDriveWhileThePlayerWalksTheInterfaceWithThem) {
    ui::Widgets::MakeEventSystem();
    ui::Canvas* canvas = ui::Widgets::MakeCanvas("Pause");
    ui::Button* resume = ui::Widgets::MakeButton(canvas->transform(), "Resume", "RESUME").button;
    // Gives the new interface a frame before Tab is pressed, so that Tab finds the button to
    // select.
    RunFrames(1);
    device.PressKey(KeyCode::Tab);
    RunFrames(1);
    device.ReleaseKey(KeyCode::Tab);
    // Up would open the throttle and Space would pull the hand brake, so one idle check covers
    // both a direction key and the confirm key.
    device.PressKey(KeyCode::UpArrow);
    device.PressKey(KeyCode::Space);
    RunFor(0.5);
    EXPECT_TRUE(Idle());

    // The selected button disappears while both keys are still down. They start driving without
    // being pressed again.
    resume->gameObject()->SetActive(false);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(Player().throttle, 1.0f);
    EXPECT_FLOAT_EQ(Player().handBrake, 1.0f);
}

TEST_F(PlayerDriveInputTest, FingersOnThePadsDriveTogetherAndLiftingOneLetsGoOfItsPadOnly) {
    device.BeginTouch(0, Centre(pads.gas));
    RunFrames(1);
    // A pad gives its full value in the first frame, whereas a key's axis eases in.
    EXPECT_EQ(Player().throttle, 1.0f);
    EXPECT_EQ(Player().steering, 0.0f);

    device.BeginTouch(1, Centre(pads.left));
    RunFrames(1);
    EXPECT_EQ(Player().throttle, 1.0f);
    EXPECT_EQ(Player().steering, -1.0f);

    // The same finger moves without lifting, so the steering must flip from -1 to 1 within one
    // frame and not keep the button it first touched.
    device.MoveTouch(1, Centre(pads.right));  // sliding across to the other button
    RunFrames(1);
    EXPECT_EQ(Player().steering, 1.0f);

    device.BeginTouch(2, Centre(pads.nitro));
    device.BeginTouch(3, Centre(pads.handBrake));
    RunFrames(1);
    EXPECT_TRUE(Player().nitro);
    EXPECT_EQ(Player().handBrake, 1.0f);

    device.EndTouch(0);
    device.EndTouch(2);
    RunFrames(1);  // the lifted fingers still show this frame, as ended
    EXPECT_EQ(Player().throttle, 0.0f);
    EXPECT_FALSE(Player().nitro);
    EXPECT_EQ(Player().steering, 1.0f);
    EXPECT_EQ(Player().handBrake, 1.0f);

    // Only the height changes, to a point off the pad. The finger is still down, so this shows
    // that a pad is held by where the finger is now, not by where it began.
    device.MoveTouch(1, {Centre(pads.right).x, 900.0f});  // slid off the pad without lifting
    device.EndTouch(3);
    RunFrames(1);
    EXPECT_TRUE(Idle());
}

TEST_F(PlayerDriveInputTest, ThePressedPointerHoldsAPadAndOnlyWhileItIsInside) {
    device.MovePointer(Centre(pads.brake));
    RunFrames(1);
    EXPECT_TRUE(Idle()) << "hovering is not pressing";
    device.PressMouseButton(0);
    RunFrames(1);
    EXPECT_EQ(Player().brake, 1.0f);
    // The brake is 140 high, so 300 above its centre is well outside, with the button still
    // pressed.
    device.MovePointer(Centre(pads.brake) + Vector2{0.0f, 300.0f});
    RunFrames(1);
    EXPECT_TRUE(Idle());
    // Dragged onto the gas without a new press. The pad under the pressed pointer takes effect,
    // whichever pad the press started on.
    device.MovePointer(Centre(pads.gas));
    RunFrames(1);
    EXPECT_EQ(Player().throttle, 1.0f);
    device.ReleaseMouseButton(0);
    RunFrames(1);
    EXPECT_TRUE(Idle());
}

TEST_F(PlayerDriveInputTest, KeyboardAndScreenTogetherTheStrongerRequestWins) {
    device.PressKey(KeyCode::UpArrow);
    device.PressKey(KeyCode::LeftArrow);
    RunFrames(5);  // the keys' axes are still easing in
    const float eased = Player().throttle;
    ASSERT_GT(eased, 0.0f);
    ASSERT_LT(eased, 0.5f);
    // Both keys went down together and ease at the same rate, so the steering mirrors the throttle
    // even halfway in.
    EXPECT_FLOAT_EQ(Player().steering, -eased);

    device.BeginTouch(0, Centre(pads.gas));
    // The right pad opposes the left key. A result of exactly 1 shows that the stronger value is
    // taken alone; adding the two would give 1 - eased.
    device.BeginTouch(1, Centre(pads.right));
    RunFrames(1);
    EXPECT_EQ(Player().throttle, 1.0f);
    EXPECT_EQ(Player().steering, 1.0f);

    device.EndTouch(0);
    device.EndTouch(1);
    // The keys were held all along. With the fingers gone their axes take over again, and a second
    // is longer than easing in needs.
    RunFor(1.0);
    EXPECT_EQ(Player().throttle, 1.0f);  // the key alone, fully in by now
    EXPECT_EQ(Player().steering, -1.0f);
}

TEST_F(PlayerDriveInputTest, SwappedSidesKeepEachPadsOwnFunction) {
    // Stored as plain positions before the swap, since Centre() would follow the pads to their new
    // side.
    const Vector2 gasWas = Centre(pads.gas), leftWas = Centre(pads.left);
    // What the settings screen's swap does: the two groups exchange their anchors and places.
    std::swap(steering->anchorMin, pedals->anchorMin);
    std::swap(steering->anchorMax, pedals->anchorMax);
    std::swap(steering->anchoredPosition, pedals->anchoredPosition);
    ASSERT_NE(Centre(pads.gas), gasWas);

    // In the 300-wide group the gas was centred at 225. The right button covers 215 to 295 of the
    // group that now stands there, so the touch falls on it.
    device.BeginTouch(0, gasWas);  // now the steering side
    RunFrames(1);
    EXPECT_EQ(Player().throttle, 0.0f);
    EXPECT_EQ(Player().steering, 1.0f) << "the right button sits where the gas was";

    device.EndTouch(0);
    // The left button was centred at 45, and the brake covers 25 to 125 of its own group, so the
    // old place of one now lies on the other.
    device.BeginTouch(1, leftWas);  // now the pedals side
    RunFrames(2);
    EXPECT_EQ(Player().steering, 0.0f);
    EXPECT_EQ(Player().brake, 1.0f) << "the brake sits where the left button was";

    device.EndTouch(1);
    device.BeginTouch(2, Centre(pads.gas));
    device.BeginTouch(3, Centre(pads.left));
    RunFrames(2);
    EXPECT_EQ(Player().throttle, 1.0f);
    EXPECT_EQ(Player().steering, -1.0f);
}

TEST_F(PlayerDriveInputTest, TheWheelSteersByHowFarFromItsCentreItIsHeld) {
    Kind(MobileController::SteeringWheel);
    // The change of kind shows on the pads only after the component has run a frame.
    RunFrames(1);
    EXPECT_TRUE(pads.steeringWheel->gameObject()->activeSelf());
    EXPECT_FALSE(pads.left->gameObject()->activeSelf()) << "the buttons are not shown with the wheel";
    EXPECT_FALSE(pads.right->gameObject()->activeSelf());

    // A copy of the rectangle, which stays usable at the end of the test when the wheel itself is
    // hidden.
    const render::Rect wheel = pads.steeringWheel->screenRect();
    const float half = wheel.width / 2.0f;
    for (float share : {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f}) {
        SCOPED_TRACE(share);
        // Steering is the horizontal distance from the centre divided by half the width: with a
        // half of 85, a touch 42.5 to the right gives 0.5. The constant 30 upwards must not
        // matter, and a share of 1 lies on the very edge, which still counts as held.
        device.BeginTouch(0, wheel.center() + Vector2{share * half, 30.0f});
        device.BeginTouch(1, Centre(pads.gas));
        RunFrames(1);
        EXPECT_NEAR(Player().steering, share, 1e-5f);
        EXPECT_EQ(Player().throttle, 1.0f);
        device.EndTouch(0);
        device.EndTouch(1);
        RunFrames(2);
        EXPECT_TRUE(Idle());
    }

    // Back on the buttons, the wheel is put away and no longer steers.
    Kind(MobileController::TouchScreen);
    RunFrames(1);
    EXPECT_FALSE(pads.steeringWheel->gameObject()->activeSelf());
    EXPECT_TRUE(pads.left->gameObject()->activeSelf());
    // With a half of 85 this is 76.5 right of the centre and 70 up. The wheel reaches 85 up, but
    // the right button only 40, so the touch would steer only if the hidden wheel still did.
    device.BeginTouch(0, wheel.center() + Vector2{0.9f * half, 70.0f});  // on the wheel, off the button
    RunFrames(1);
    EXPECT_TRUE(Idle());
}

TEST_F(PlayerDriveInputTest, TiltSteersOnlyInTheTiltKindWithADeadZoneAndFullLock) {
    // Comparisons with NaN are false, so it can slip through range checks. The table expects such
    // a reading to leave the steering at 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float sideways, steering;
    };
    // Dead zone 0.05 g, full lock at 0.45 g.
    const Case cases[] = {{0.0f, 0.0f},  {0.04f, 0.0f}, {-0.05f, 0.0f}, {0.25f, 0.5f}, {-0.15f, -0.25f},
                          {0.45f, 1.0f}, {0.9f, 1.0f},  {-3.0f, -1.0f}, {nan, 0.0f}};
    Kind(MobileController::Gyro);
    RunFrames(1);
    EXPECT_FALSE(pads.left->gameObject()->activeSelf());
    EXPECT_FALSE(pads.steeringWheel->gameObject()->activeSelf());
    // Beyond the dead zone the rest is scaled over 0.45 - 0.05 = 0.4: 0.25 gives 0.2 / 0.4 = 0.5,
    // and -0.15 gives -0.25. Past 0.45 the result stays at full lock, so -3 g is still -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sideways);
        device.SetAcceleration({c.sideways, 0.0f, -0.9f});
        RunFrames(1);
        EXPECT_NEAR(Player().steering, c.steering, 1e-5f);
    }
    // The pedals are still pads.
    device.SetAcceleration({0.25f, 0.0f, -0.9f});
    device.BeginTouch(0, Centre(pads.gas));
    RunFrames(1);
    EXPECT_EQ(Player().throttle, 1.0f);
    EXPECT_NEAR(Player().steering, 0.5f, 1e-5f);
    device.EndTouch(0);
    RunFrames(2);

    for (MobileController other : {MobileController::TouchScreen, MobileController::SteeringWheel}) {
        SCOPED_TRACE(static_cast<int>(other));
        Kind(other);
        // The same sideways reading gives full lock in the tilt kind, so an idle result shows that
        // these kinds ignore it.
        device.SetAcceleration({0.9f, 0.0f, -0.4f});
        RunFrames(2);
        EXPECT_TRUE(Idle());
    }
}

TEST_F(PlayerDriveInputTest, HiddenPadsAndTouchesBesideThePadsDoNothing) {
    pads.gas->gameObject()->SetActive(false);
    device.BeginTouch(0, Centre(pads.gas));
    device.BeginTouch(1, {960.0f, 540.0f});
    RunFrames(2);
    EXPECT_TRUE(Idle());
    // The finger has been resting on this spot since before the pad came back, and it counts
    // without touching again.
    pads.gas->gameObject()->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Player().throttle, 1.0f);
}

TEST_F(PlayerDriveInputTest, ItNeverFightsAnotherDriver) {
    // An idle player leaves a script's controls alone.
    Player().throttle = 0.7f;
    // Several frames with no input must not write zeros over the 0.7 that stands in for a script.
    RunFrames(3);
    EXPECT_EQ(Player().throttle, 0.7f);

    // Switched off, nothing the player does reaches the controls.
    controls->SetEnabled(false);
    Player().steering = 0.2f;
    device.PressKey(KeyCode::DownArrow);
    device.BeginTouch(0, Centre(pads.gas));
    device.BeginTouch(1, Centre(pads.left));
    RunFor(0.5);
    EXPECT_EQ(Player().throttle, 0.7f);
    EXPECT_EQ(Player().brake, 0.0f);
    EXPECT_EQ(Player().steering, 0.2f);

    // Switched off while holding the pads, it lets go of them...
    controls->SetEnabled(true);
    // The fingers on the gas and left pads stay down. Only the brake key goes, so the pads alone
    // set the controls when the component is back on.
    device.ReleaseKey(KeyCode::DownArrow);
    RunFor(0.5);
    ASSERT_EQ(Player().throttle, 1.0f);
    ASSERT_EQ(Player().steering, -1.0f);
    // Switching off clears the held controls at once: the check follows without a frame in
    // between.
    controls->SetEnabled(false);
    EXPECT_TRUE(Idle());

    // ...but not of what another driver wrote since.
    controls->SetEnabled(true);
    // One frame is enough for the held pads to write throttle 1 and steering -1 again, before the
    // other driver changes the throttle.
    RunFrames(1);
    Player().throttle = 0.4f;
    controls->SetEnabled(false);
    EXPECT_EQ(Player().throttle, 0.4f);
    // Letting go is all or nothing. The steering is still the component's own value, but since the
    // throttle was changed by someone else, neither is reset.
    EXPECT_EQ(Player().steering, -1.0f);
}

TEST_F(PlayerDriveInputTest, WithManualGearsKeysAndTheGearPadsShiftOncePerPressAndShowTheGear) {
    vehicle::CarController* car = vehicle::CarBuilder::Build({})->GetComponent<vehicle::CarController>();
    vehicle::VehicleSettings::Get().automaticGear = false;
    RunFrames(1);
    ASSERT_TRUE(pads.shiftUp->gameObject()->activeSelf());
    // The display counts from one, so gear 0 is shown as 1.
    EXPECT_EQ(pads.gear->text, "1");

    struct Case {
        const char* press;
        int gear;
        std::string shown;
    };
    // The rows form one sequence, each starting from the gear the row before left, so their order
    // matters. The car stands still throughout, which is why reverse can be selected.
    const Case cases[] = {{"E", 1, "2"},
                          {"up pad", 2, "3"},
                          {"Q", 1, "2"},
                          {"down pad", 0, "1"},
                          {"down pad", vehicle::Gearbox::kNeutral, "N"},
                          {"Q", vehicle::Gearbox::kReverse, "R"},
                          {"Q", vehicle::Gearbox::kReverse, "R"},
                          {"up pad", vehicle::Gearbox::kNeutral, "N"}};
    for (const Case& c : cases) {
        const std::string press = c.press;
        if (press == "E" || press == "Q") {
            const KeyCode key = press == "E" ? KeyCode::E : KeyCode::Q;
            device.PressKey(key);
            RunFrames(3);  // held on: still one shift
            device.ReleaseKey(key);
        } else {
            device.BeginTouch(0, Centre(press == "up pad" ? pads.shiftUp : pads.shiftDown));
            RunFrames(3);
            device.EndTouch(0);
        }
        // Lets the release register before the next row. Otherwise the second of two equal
        // presses, such as the two on the down pad, could pass for one long press.
        RunFrames(2);
        EXPECT_EQ(car->currentGear(), c.gear) << press;
        EXPECT_EQ(pads.gear->text, c.shown) << press;
    }
    EXPECT_TRUE(Idle()) << "shifting drives nothing by itself";

    // Back to automatic: the gear pads go and the keys no longer shift.
    vehicle::VehicleSettings::Get().automaticGear = true;
    // The last row left the lever in neutral. Starting from first, a shift by the E key would show
    // as gear 1.
    car->gearbox.SelectFirst();
    RunFrames(1);
    EXPECT_FALSE(pads.shiftUp->gameObject()->activeSelf());
    EXPECT_FALSE(pads.shiftDown->gameObject()->activeSelf());
    EXPECT_FALSE(pads.gear->gameObject()->activeSelf());
    device.PressKey(KeyCode::E);
    RunFrames(2);
    device.ReleaseKey(KeyCode::E);
    EXPECT_EQ(car->currentGear(), 0);
}

}  // namespace
