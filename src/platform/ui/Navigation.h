#pragma once
#include "platform/engine/Ref.h"

namespace ui {

class Selectable;

// How the arrow keys leave a control. Automatic picks the nearest reachable control in the
// pressed direction; Horizontal and Vertical do the same along one axis only; Explicit goes
// exactly where the four links say (nowhere for an unset or unreachable one); None takes the
// control out of keyboard navigation altogether (Tab and the arrows never land on it).
struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    engine::Ref<Selectable> selectOnUp;
    engine::Ref<Selectable> selectOnDown;
    engine::Ref<Selectable> selectOnLeft;
    engine::Ref<Selectable> selectOnRight;
};

}  // namespace ui
