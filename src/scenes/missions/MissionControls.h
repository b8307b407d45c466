#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
}

namespace scenes {

// The missions' screens and their buttons as the builder made them, for whoever plays the
// missions the way a player does (the autoplay, tests).
struct MissionControls {
    // "New mission": follow the guidance to the meeting point, or dismiss it for later.
    engine::Ref<engine::GameObject> notice;
    engine::Ref<ui::Button> go;
    engine::Ref<ui::Button> dismiss;
    // The mission's description at the meeting point.
    engine::Ref<engine::GameObject> details;
    engine::Ref<ui::Button> accept;
    engine::Ref<ui::Button> later;
    // The result screens.
    engine::Ref<engine::GameObject> complete;
    engine::Ref<ui::Button> completeContinue;
    engine::Ref<engine::GameObject> failed;
    engine::Ref<ui::Button> failedContinue;
    // Every mission is won: the notice that says so, and its button that puts it away.
    engine::Ref<engine::GameObject> allCompleted;
    engine::Ref<ui::Button> allCompletedOk;
};

}  // namespace scenes
