#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace ui {

// Ready-made controls for scene builders: each call makes the object (with a RectTransform)
// and the children a control needs, wired to each other. Layout is left to the caller.
class Widgets {
public:
    struct LabeledButton {
        Button* button;
        Text* label;
    };

    // A screen-space root canvas.
    static Canvas* MakeCanvas(const std::string& name = "Canvas", engine::Transform* parent = nullptr);
    static EventSystem* MakeEventSystem(engine::Transform* parent = nullptr);
    // An empty element: a panel or a layout group.
    static RectTransform* MakeRect(engine::Transform* parent, const std::string& name);
    static Image* MakeImage(engine::Transform* parent, const std::string& name,
                            std::shared_ptr<render::Sprite> sprite = nullptr);
    static Text* MakeText(engine::Transform* parent, const std::string& name, const std::string& text = "");
    // A button with a background image and a child "Text" label.
    static LabeledButton MakeButton(engine::Transform* parent, const std::string& name, const std::string& label);
    static Slider* MakeSlider(engine::Transform* parent, const std::string& name, float minValue = 0.0f,
                              float maxValue = 1.0f, float value = 0.0f);
    // A toggle with a "Background" image and a "Label"; joins `group` when given.
    static Toggle* MakeToggle(engine::Transform* parent, const std::string& name, const std::string& label,
                              bool isOn = true, ToggleGroup* group = nullptr);
    // A list with a "Label" caption showing the chosen option.
    static Dropdown* MakeDropdown(engine::Transform* parent, const std::string& name,
                                  const std::vector<std::string>& options = {});
    // A field with a "Text" label and a "Placeholder" hint.
    static InputField* MakeInputField(engine::Transform* parent, const std::string& name,
                                      const std::string& placeholder = "");

private:
    static engine::GameObject* MakeElement(engine::Transform* parent, const std::string& name);
};

}  // namespace ui
