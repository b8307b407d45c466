#pragma once
#include "platform/engine/Ref.h"

namespace ui {
class Button;
class Canvas;
class Text;
}  // namespace ui

namespace scenes {

// The full-screen house ad's layer as the builder made it: the layer (enabled while the ad
// shows), its countdown and its close button, for whoever plays the game the way a player does
// (the scripted player, tests).
struct HouseAdControls {
    engine::Ref<ui::Canvas> layer;
    engine::Ref<ui::Text> countdown;
    engine::Ref<ui::Button> close;
};

}  // namespace scenes
