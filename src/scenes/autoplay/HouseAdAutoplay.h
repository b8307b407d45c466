#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class NewAdTimer;
namespace ui {
class Button;
class Canvas;
class Text;
}  // namespace ui

namespace scenes {

// The scripted player's hand on the full-screen house ad: whenever the layer opens it reads the
// countdown out to the log and presses the close button as soon as the button can be pressed.
// It sits on the layer, so it lasts as long as the layer does, through every scene.
class HouseAdAutoplay : public engine::Component {
public:
    engine::Ref<ui::Canvas> layer;
    engine::Ref<ui::Text> countdown;
    engine::Ref<ui::Button> close;

    static HouseAdAutoplay* Add(ui::Canvas& layer, NewAdTimer& countdown);

    void Start() override;

private:
    engine::Routine Watch();
    bool Shown() const;
};

}  // namespace scenes
