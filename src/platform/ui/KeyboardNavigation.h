#pragma once
#include <vector>

#include "platform/engine/Vector2.h"

namespace ui {

class Button;
class Selectable;

// Where the keyboard may take the selection. A control is reachable when the player could press
// it with the pointer right now: active, enabled and interactable, shown (no fully faded group
// above it), not left out of navigation (Navigation::Mode::None), and the topmost thing under
// its centre, so controls behind a modal backdrop, a drop-down's blocker or another panel are
// out of reach. A control scrolled out of its scroll view counts while the view itself is
// reachable; selecting it scrolls it into sight (see Reveal).
class KeyboardNavigation {
public:
    static bool IsReachable(const Selectable& selectable);
    // Every reachable control in drawing order (canvases by sorting order, then hierarchy): the
    // order Tab walks.
    static std::vector<Selectable*> Reachable();
    // The next (or with `backwards` the previous) control in Tab order, wrapping round. Starting
    // from nothing (or from a control out of reach) it is the control nearest the middle of the
    // screen, so a dialog or a screen's main choice comes first.
    static Selectable* Next(const Selectable* from, bool backwards);
    // The one whose centre is nearest the middle of the screen (the first on a tie).
    static Selectable* NearestTheMiddle(const std::vector<Selectable*>& candidates);
    // Where an arrow key leads from `from` (`direction` one of the four unit vectors, y up),
    // following its navigation mode; nullptr when nothing lies that way.
    static Selectable* InDirection(const Selectable& from, engine::Vector2 direction);
    // The button the Escape key presses: the topmost reachable one carrying an EscapeButton that
    // closes a dialog, else the topmost that leaves the screen.
    static Button* TopmostEscapeButton();
    // Scrolls every scroll view around `selectable` so that it shows.
    static void Reveal(const Selectable& selectable);
};

}  // namespace ui
