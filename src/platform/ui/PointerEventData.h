#pragma once
#include "platform/engine/Vector2.h"

namespace ui {

enum class PointerButton { Left, Right, Middle };

// The kinds of pointer event the event system delivers to handlers.
enum class PointerEventType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// One pointer event, in screen pixels (origin bottom left). A front end fills it from the
// mouse or a touch; tests fill it by hand, with designated initialisers.
struct PointerEventData {
    engine::Vector2 position{};
    engine::Vector2 delta{};          // movement since the previous event of this pointer
    engine::Vector2 pressPosition{};  // where the press began
    int pointerId = -1;               // -1 the left mouse button, 0 and up touches
    PointerButton button = PointerButton::Left;
    int clickCount = 0;
    bool dragging = false;
};

}  // namespace ui
