#pragma once
#include "platform/engine/Component.h"

namespace ui {

// Marks the button on its object as the way back out of its screen or dialog (BACK, CLOSE, the
// pause button): the Escape key presses the topmost reachable one, as a click would.
class EscapeButton : public engine::Component {};

}  // namespace ui
