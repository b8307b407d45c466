#pragma once
#include <memory>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace render {
class Sprite;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
class ToggleButtonsGroup;

// Turns a button into an on/off switch (or a radio button of a group) that keeps its state in
// the saved values and tells listeners when the player flips it.
class ToggleButtonControl : public engine::Component {
public:
    engine::Color ActiveColor = engine::Color::white();
    engine::Color DeactiveColor = engine::Color::white();
    std::shared_ptr<render::Sprite> ActiveSprite;
    std::shared_ptr<render::Sprite> DeactiveSprite;
    bool CurrentStatus = true;
    // Take the status from the saved values at start (it is written on every change anyway).
    bool SaveStatus = false;
    std::string prefsKey = "btnmusictoggle";
    bool isGrouped = false;
    engine::Event<> OnActive;
    engine::Event<> OnDeactive;
    engine::Ref<ui::Image> image;
    engine::Ref<ui::Button> button;
    // When set, it reads "ON" or "OFF" with the switch, so the state is not told by colour alone.
    engine::Ref<ui::Text> statusText;
    int myindex = 0;
    engine::Ref<ToggleButtonsGroup> buttonsGroup;

    void Start() override;

    void ChangeStatus(bool isActive);
    void FireEvents(bool isActive);

private:
    void TakeEditorDefaults();
    void OnClick();
};
