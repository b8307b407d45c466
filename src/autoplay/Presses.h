#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace ui {
class Button;
class Selectable;
}  // namespace ui

namespace autoplay {

class Hand;

// How the scripted players press, as a player would: one control at a time, through the hands,
// where a press reaches it on the screen. Each routine ends once the press has landed (two frames
// later), or when the control did not come into reach within `patience` seconds (unscaled: a
// paused game's clock stands still, a player does not), which the log names: "Autoplay: cannot
// press <what>". A control covered for a while (an ad playing, a screen being dealt with) is
// waited for; one that is gone is not.
class Presses {
public:
    static constexpr float kPatience = 30.0f;
    // Presses of one control when a press is lost (something came over it before the release).
    static constexpr int kAttempts = 3;

    static engine::Routine Press(std::shared_ptr<Hand> hand, engine::Ref<ui::Selectable> control, std::string what,
                                 bool* pressed = nullptr, float patience = kPatience);
    // A press at a point of the control given as a share of its width and height from its lower
    // left corner (a slider pressed at 60 % of its length).
    static engine::Routine PressAcross(std::shared_ptr<Hand> hand, engine::Ref<ui::Selectable> control, float alongX,
                                       std::string what, bool* pressed = nullptr);
    // A button on a folded menu (the driving screen's pause menu): opens the menu with its button
    // first, presses, and folds the menu again if the press left it open.
    static engine::Routine PressFolded(std::shared_ptr<Hand> hand, engine::Ref<ui::Button> opener,
                                       engine::Ref<engine::GameObject> menu, engine::Ref<ui::Button> button,
                                       std::string what, bool* pressed = nullptr);
    // A control scrolled out of its list is brought in with the mouse wheel over the list, a
    // notch or two a frame, as a player would look for it. Whether it turned the wheel.
    static bool ScrollTowards(Hand& hand, const ui::Selectable& control);
    // A player's pause between two presses, in game seconds (a paused game holds it).
    static engine::Routine Pause(float seconds);
    // `n` frames.
    static engine::Routine Frames(int n);
    // A press could reach the control now (shown, interactable, on top).
    static bool Reachable(const engine::Ref<ui::Selectable>& control);
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    // The click sent in frame `sent` reached the control (or it went away with it).
    static bool Taken(const engine::Ref<ui::Selectable>& control, std::uint64_t sent);
};

}  // namespace autoplay
