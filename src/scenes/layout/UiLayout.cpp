/*
 * Makes and places interface elements for the scene builders. The makers create a widget under the
 * given parent, then pass it through Place or Fill, which set its rectangle. Dialogs are built up
 * in layers: Panel makes the backdrop, Dialog hides it and makes it opaque, Notice adds a message
 * and an OK button, and Modal puts a dimming cover beneath a finished dialog.
 */
#include "scenes/layout/UiLayout.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EscapeButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "ui/ModalBackdrop.h"

namespace scenes {

ui::Canvas* UiLayout::ScreenCanvas(const std::string& name, engine::Transform* parent) {
    ui::Canvas* canvas = ui::Widgets::MakeCanvas(name, parent);
    canvas->gameObject()->AddComponent<ui::CanvasScaler>()->referenceResolution = kReference;
    return canvas;
}

// A null element, or one without a RectTransform, is left as it is without complaint. Anchor (0,
// 1) with offset (135, -200) on a 1280 × 720 parent puts the centre at (135, 520).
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

ui::Button* UiLayout::EscapePresses(ui::Button* button, ui::EscapeButton::Role role) {
    if (!button) return nullptr;
    // An existing mark is reused, so calling this again on the same button changes its role and
    // does not add a second mark.
    auto* mark = button->GetComponent<ui::EscapeButton>();
    if (!mark) mark = button->gameObject()->AddComponent<ui::EscapeButton>();
    mark->role = role;
    return button;
}

engine::GameObject* UiLayout::Panel(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                    engine::Vector2 offset, engine::Vector2 size, bool active) {
    ui::Image* panel = ui::Widgets::MakeImage(parent, name);
    panel->color = {0.05f, 0.06f, 0.08f, 0.85f};
    Place(panel, anchor, offset, size);
    panel->gameObject()->SetActive(active);
    return panel->gameObject();
}

engine::GameObject* UiLayout::Dialog(engine::Transform* parent, const std::string& name, engine::Vector2 size) {
    // Made inactive from the start, so the caller has to activate it to show it.
    engine::GameObject* panel = Panel(parent, name, {0.5f, 0.5f}, {0, 0}, size, false);
    // A dialog covers whatever screen it answers, so that their writing does not mix.
    panel->GetComponent<ui::Image>()->color.a = 1.0f;
    return panel;
}

// Call it once the dialog has its final parent, because the cover becomes a sibling there. A null
// dialog comes back as null, and one that is already modal comes back unchanged with no second
// cover.
engine::GameObject* UiLayout::Modal(engine::GameObject* dialog) {
    if (!dialog || dialog->GetComponent<ModalBackdrop>()) return dialog;
    engine::Transform* panel = dialog->transform();
    ui::Image* cover = ui::Widgets::MakeImage(panel->parent(), dialog->name() + "Backdrop");
    cover->color = {0.0f, 0.0f, 0.0f, 0.6f};
    Fill(cover);
    // Taking the dialog's own index pushes the dialog one place up: a dialog at index 4 moves to 5
    // and the cover sits at 4, behind it but in front of the earlier siblings.
    cover->transform()->SetSiblingIndex(panel->GetSiblingIndex());
    // The dialog may already be showing when it is made modal, so the cover starts in the same
    // state.
    cover->gameObject()->SetActive(dialog->activeSelf());
    // This component is also the sign the check at the top looks for.
    dialog->AddComponent<ModalBackdrop>()->backdrop = cover->gameObject();
    // Lighter than the dimmed screen round it, so that the dialog's edge shows.
    if (auto* face = dialog->GetComponent<ui::Image>()) face->color = {0.11f, 0.12f, 0.16f, 1.0f};
    return dialog;
}

engine::GameObject* UiLayout::Notice(engine::Transform* parent, const std::string& name, const std::string& message,
                                     ui::Button*& ok) {
    engine::GameObject* panel = Dialog(parent, name, {420, 200});
    Label(panel->transform(), "Message", message, {0.5f, 0.65f}, {0, 0}, {380, 40});
    ok = EscapePresses(Button(panel->transform(), "OK", "OK", {0.5f, 0.25f}, {0, 0}, {160, 48}));
    // The listener holds a Ref and tests it at the press, so it does nothing if the panel is gone
    // by then.
    engine::Ref<engine::GameObject> self = panel;
    ok->onClick.AddListener([self] {
        if (self) self->SetActive(false);
    });
    return panel;
}

engine::GameObject* UiLayout::Notice(engine::Transform* parent, const std::string& name, const std::string& message,
                                     engine::Ref<ui::Button>& ok) {
    // The other overload needs a plain pointer to write to, so the button passes through a local
    // before it goes into the caller's Ref.
    ui::Button* close = nullptr;
    engine::GameObject* panel = Notice(parent, name, message, close);
    ok = close;
    return panel;
}

ui::Text* UiLayout::Label(engine::Transform* parent, const std::string& name, const std::string& text,
                          engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size) {
    ui::Text* label = ui::Widgets::MakeText(parent, name, text);
    Place(label, anchor, offset, size);
    return label;
}

}  // namespace scenes
