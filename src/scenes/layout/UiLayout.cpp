#include "scenes/layout/UiLayout.h"

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace scenes {

void UiLayout::Place(engine::Component* element, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size) {
    auto* rect = element ? element->GetComponent<ui::RectTransform>() : nullptr;
    if (!rect) return;
    rect->SetAnchors(anchor);
    rect->anchoredPosition = offset;
    rect->sizeDelta = size;
}

void UiLayout::Fill(engine::Component* element) {
    if (auto* rect = element ? element->GetComponent<ui::RectTransform>() : nullptr) rect->Stretch();
}

ui::Button* UiLayout::Button(engine::Transform* parent, const std::string& name, const std::string& label,
                             engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size) {
    ui::Widgets::LabeledButton b = ui::Widgets::MakeButton(parent, name, label);
    Place(b.button, anchor, offset, size);
    return b.button;
}

ui::Text* UiLayout::Label(engine::Transform* parent, const std::string& name, const std::string& text,
                          engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size) {
    ui::Text* label = ui::Widgets::MakeText(parent, name, text);
    Place(label, anchor, offset, size);
    return label;
}

}  // namespace scenes
