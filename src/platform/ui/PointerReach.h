#pragma once
#include <array>
#include <optional>

#include "platform/engine/Vector2.h"
#include "platform/render/Rect.h"

namespace engine {
class GameObject;
}

namespace ui {

// What a pointer pressed at a point on the screen would reach, judged as the event system judges
// a press: the topmost raycast target there, and the nearest object above it that takes presses.
// Keyboard navigation and scripted players ask it whether a control can be pressed now.
class PointerReach {
public:
    // The topmost raycast target at the point, if any.
    static engine::GameObject* TopHit(engine::Vector2 at);
    // The object a press at the point goes to, if any.
    static engine::GameObject* PressedAt(engine::Vector2 at);
    // The centre first, then the middle of each quarter, so a control whose centre carries a
    // child control of its own (a card with a button on it) is still found.
    static std::array<engine::Vector2, 5> ProbePoints(const render::Rect& rect);
    // The first probe point of the control's rectangle at which a press goes to the control;
    // nothing when no press there would (hidden, covered, scrolled away, not taking presses).
    static std::optional<engine::Vector2> PressPoint(const engine::GameObject& control);
};

}  // namespace ui
