#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/vehicle/DriveInput.h"
#include "platform/vehicle/VehicleSettings.h"

namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui

namespace vehicle {

// Turns what the player does with the keyboard, the screen and the device's tilt into the
// player's controls (DriveInput::Player), once a frame. One per driving scene.
//
// The keyboard drives: the "Vertical" axis (up throttle, down brake), the "Horizontal" axis
// (steering), the hand-brake key (Space), the nitro key (Left Shift) and the start/stop key (I),
// each the player's choice (input::KeyBindings); a game pad likewise: its analogue steering,
// throttle and brake (input::PadAxis: the left stick and the triggers) or the d-pad steering, A
// the hand brake, X the nitro, Y the engine (pressing the engine button that shows), the
// shoulder buttons the gears; neither while the player walks the interface with the keys or a
// layer covers the game (ui::EventSystem::KeyboardTakenByInterface). On the screen a pad is held while
// a finger, or the pointer with its primary button down, is inside it, so every pad can be held
// at once. How the screen steers follows the settings' mobile controller kind: the left and right
// buttons, the steering wheel (how far from its centre it is held), or tilt (the device's
// sideways acceleration); the pedals, hand brake and nitro are pads in every kind. Where the
// keyboard and the screen both ask, the stronger wins.
//
// Pads are read where they are this frame, so controls whose places were swapped keep their
// functions. A player who holds nothing leaves the controls to whoever else drives (a script, a
// test); letting go writes them back to zero once.
//
// With manual gears (the settings' automatic gear off) the player shifts the active player
// vehicle: the shift-up key (E), the right shoulder button or the shift-up pad one gear up, the
// shift-down key (Q), the left shoulder or the shift-down pad one down, a shift for each press. The gear pads and the
// gear label are shown only in manual mode.
class PlayerDriveInput final : public engine::Component {
public:
    // The on-screen controls it reads; any may be missing. Hidden pads are not read.
    struct Pads {
        engine::Ref<ui::RectTransform> gas;
        engine::Ref<ui::RectTransform> brake;
        engine::Ref<ui::RectTransform> left;
        engine::Ref<ui::RectTransform> right;
        engine::Ref<ui::RectTransform> steeringWheel;
        engine::Ref<ui::RectTransform> handBrake;
        engine::Ref<ui::RectTransform> nitro;
        engine::Ref<ui::RectTransform> shiftUp;
        engine::Ref<ui::RectTransform> shiftDown;
        engine::Ref<ui::Text> gear;           // "R", "N", "1", "2", ...
        engine::Ref<ui::Button> startEngine;  // the engine buttons; one shows at a time
        engine::Ref<ui::Button> stopEngine;
    };

    Pads pads;
    // Tilt, in units of gravity of sideways acceleration: up to the dead zone the car goes
    // straight (no hand is that steady); at full lock and beyond it steers all the way.
    float tiltDeadZone = 0.05f;
    float tiltFullLock = 0.45f;

    void Update() override;
    // Lets go of what it was holding, unless someone else has written the controls since.
    void OnDisable() override;

private:
    DriveInput Read(MobileController kind);
    void GatherPressedPoints();
    bool Held(const engine::Ref<ui::RectTransform>& pad) const;
    float ScreenSteering(MobileController kind) const;
    float WheelSteering() const;
    float TiltSteering(float sideways) const;
    // Only the steering pads of the chosen kind are shown (tilt shows none).
    void ShowSteeringPadsFor(MobileController kind);
    void ShowGearPads(bool manual);
    // Shifts on a new press of a key or a gear pad, and shows the gear.
    void Shift(bool manual);
    // Presses the engine button that shows on a new press of the start/stop key or pad button.
    void StartOrStop();

    std::vector<engine::Vector2> pressed_;  // this frame's fingers and pressed pointer
    DriveInput written_;                    // what it last wrote
    bool padsShown_ = false;
    MobileController shownFor_ = MobileController::TouchScreen;
    int gearPadsShown_ = -1;  // -1 not yet, else whether they show (manual gears)
    bool shiftUpHeld_ = false, shiftDownHeld_ = false;
};

}  // namespace vehicle
