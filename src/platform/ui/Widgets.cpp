/*
 * Builds ready-wired controls as small trees of game objects. Everything but the event system
 * starts in MakeElement, which supplies the RectTransform; the makers then add images and labels,
 * hand them to the control's references, and set its value last. Root elements keep the default
 * anchors and size, so placing them is left to the caller.
 */
#include "platform/ui/Widgets.h"

namespace ui {

namespace {
// Labels on the white backgrounds of buttons, lists and fields.
constexpr engine::Color kDarkText{0.196f, 0.196f, 0.196f, 1.0f};
}  // namespace

engine::GameObject* Widgets::MakeElement(engine::Transform* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<RectTransform>();
    return go;
}

Canvas* Widgets::MakeCanvas(const std::string& name, engine::Transform* parent) {
    return MakeElement(parent, name)->AddComponent<Canvas>();
}

EventSystem* Widgets::MakeEventSystem(engine::Transform* parent) {
    return engine::GameObject::Create("EventSystem", parent)->AddComponent<EventSystem>();
}

RectTransform* Widgets::MakeRect(engine::Transform* parent, const std::string& name) {
    return MakeElement(parent, name)->GetComponent<RectTransform>();
}

Image* Widgets::MakeImage(engine::Transform* parent, const std::string& name, std::shared_ptr<render::Sprite> sprite) {
    Image* image = MakeElement(parent, name)->AddComponent<Image>();
    image->sprite = std::move(sprite);
    return image;
}

Text* Widgets::MakeText(engine::Transform* parent, const std::string& name, const std::string& text) {
    Text* label = MakeElement(parent, name)->AddComponent<Text>();
    label->text = text;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = engine::Color::white();  // loose labels stand on the scenes' dark panels
    return label;
}

Widgets::LabeledButton Widgets::MakeButton(engine::Transform* parent, const std::string& name,
                                           const std::string& label) {
    Image* background = MakeImage(parent, name);
    // The button shares the image's object, so with no targetGraphic set the state tint falls back
    // to that image.
    Button* button = background->gameObject()->AddComponent<Button>();
    Text* text = MakeText(background->transform(), "Text", label);
    text->GetComponent<RectTransform>()->Stretch();
    // Replaces the white that MakeText gives every label.
    text->color = kDarkText;
    return {button, text};
}

Slider* Widgets::MakeSlider(engine::Transform* parent, const std::string& name, float minValue, float maxValue,
                            float value) {
    Slider* slider = MakeElement(parent, name)->AddComponent<Slider>();
    Image* background = MakeImage(slider->transform(), "Background");
    background->GetComponent<RectTransform>()->Stretch();
    background->color = {0.22f, 0.23f, 0.27f, 1.0f};
    Image* fill = MakeImage(slider->transform(), "Fill");
    fill->color = {0.25f, 0.55f, 0.95f, 1.0f};
    // Hits pass through the fill to the background behind it, from where a press goes up to the
    // slider.
    fill->raycastTarget = false;
    Image* handle = MakeImage(slider->transform(), "Handle");
    // A zero height delta makes the handle exactly as tall as its anchors' span.
    handle->GetComponent<RectTransform>()->sizeDelta = {16.0f, 0.0f};
    slider->fillRect = fill->GetComponent<RectTransform>();
    slider->handleRect = handle->GetComponent<RectTransform>();
    slider->targetGraphic = handle;
    // The setters refresh the visuals only on a change, and a value of 0 within 0 to 1 changes
    // nothing, so the first placement is made here.
    slider->UpdateVisuals();
    // Bounds come before the value, which is clamped to them: 50 set while the maximum is still 1
    // would become 1. A minimum of 10 may briefly exceed that old maximum, which the slider
    // accepts.
    slider->SetMinValue(minValue);
    slider->SetMaxValue(maxValue);
    slider->SetValueWithoutNotify(value);
    return slider;
}

Toggle* Widgets::MakeToggle(engine::Transform* parent, const std::string& name, const std::string& label, bool isOn,
                            ToggleGroup* group) {
    Toggle* toggle = MakeElement(parent, name)->AddComponent<Toggle>();
    Image* box = MakeImage(toggle->transform(), "Background");
    RectTransform* boxRect = box->GetComponent<RectTransform>();
    boxRect->anchorMin = {0.0f, 0.0f};
    boxRect->anchorMax = {0.0f, 1.0f};
    boxRect->pivot = {0.0f, 0.5f};
    // In a row 40 high the box is 28 wide and 32 high, spanning x 4 to 32 with 4 free above and
    // below.
    boxRect->sizeDelta = {28.0f, -8.0f};
    boxRect->anchoredPosition = {4.0f, 0.0f};
    Image* mark = MakeImage(box->transform(), "Checkmark");
    mark->color = {0.2f, 0.6f, 0.25f, 1.0f};
    mark->raycastTarget = false;
    RectTransform* markRect = mark->GetComponent<RectTransform>();
    markRect->Stretch();
    // Leaves 4 units free on each side of the mark inside the box.
    markRect->sizeDelta = {-8.0f, -8.0f};
    toggle->graphic = mark;
    toggle->targetGraphic = box;
    Text* text = MakeText(toggle->transform(), "Label", label);
    RectTransform* textRect = text->GetComponent<RectTransform>();
    textRect->Stretch();
    // In a row 200 wide the label is 160 wide with its centre at 120, so it runs from 40 to 200
    // and clears the box by 8.
    textRect->sizeDelta = {-40.0f, 0.0f};
    textRect->anchoredPosition = {20.0f, 0.0f};
    // Set before joining the group: a toggle starts out on, and joining in that state would switch
    // the group's others off even when isOn is false.
    toggle->SetIsOnWithoutNotify(isOn);
    if (group) toggle->SetGroup(group);
    // Needed when isOn is true, since that matches the starting state and triggers no refresh.
    toggle->UpdateGraphic();
    return toggle;
}

Dropdown* Widgets::MakeDropdown(engine::Transform* parent, const std::string& name,
                                const std::vector<std::string>& options) {
    Image* background = MakeImage(parent, name);
    Dropdown* dropdown = background->gameObject()->AddComponent<Dropdown>();
    Text* caption = MakeText(background->transform(), "Label");
    caption->GetComponent<RectTransform>()->Stretch();
    caption->color = kDarkText;
    // Assigned first so that the caption is in place when AddOptions runs.
    dropdown->captionText = caption;
    dropdown->AddOptions(options);
    return dropdown;
}

InputField* Widgets::MakeInputField(engine::Transform* parent, const std::string& name,
                                    const std::string& placeholder) {
    Image* background = MakeImage(parent, name);
    InputField* field = background->gameObject()->AddComponent<InputField>();
    // Created before the text, so the hint is the earlier sibling and the typed text draws over
    // it.
    Text* hint = MakeText(background->transform(), "Placeholder", placeholder);
    hint->GetComponent<RectTransform>()->Stretch();
    hint->fontStyle = FontStyle::Italic;
    hint->color = {0.45f, 0.45f, 0.45f, 1.0f};
    Text* text = MakeText(background->transform(), "Text");
    text->GetComponent<RectTransform>()->Stretch();
    text->color = kDarkText;
    field->textComponent = text;
    field->placeholder = hint;
    // Comes after both labels are assigned, so the refresh has both to work with.
    field->ForceLabelUpdate();
    return field;
}

}  // namespace ui
