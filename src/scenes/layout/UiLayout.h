#pragma once
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/EscapeButton.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace ui {
class Button;
class Canvas;
class Text;
}  // namespace ui

namespace scenes {

// Where the scene builders put their interface elements, in reference pixels of a 1280 × 720
// screen. Every screen canvas is made by ScreenCanvas, whose scaler fits those pixels to the real
// screen: elements anchored to an edge or a corner stay there on any shape of screen.
class UiLayout {
public:
    static constexpr engine::Vector2 kReference{1280.0f, 720.0f};
    // A screen-space root canvas laid out in reference pixels.
    static ui::Canvas* ScreenCanvas(const std::string& name, engine::Transform* parent = nullptr);
    // Anchors the element's centre at a fraction of its parent (0, 0 bottom left) and places
    // it `offset` pixels from there, `size` pixels big.
    static void Place(engine::Component* element, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);
    // Covers the whole parent.
    static void Fill(engine::Component* element);

    // A labelled button or a text label, made and placed in one go.
    static ui::Button* Button(engine::Transform* parent, const std::string& name, const std::string& label,
                              engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);
    // Makes `button` one the Escape key presses while it is the topmost such button in reach (a
    // dialog's CLOSE; with LeaveScreen a screen's BACK or menu button, pressed only when no
    // dialog's is in reach); returns it.
    static ui::Button* EscapePresses(ui::Button* button,
                                     ui::EscapeButton::Role role = ui::EscapeButton::Role::CloseDialog);
    // A dark backdrop for a group of elements, shown or hidden.
    static engine::GameObject* Panel(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                     engine::Vector2 offset, engine::Vector2 size, bool active = true);
    // A hidden, opaque panel in the middle of the screen, for a dialog over another screen.
    static engine::GameObject* Dialog(engine::Transform* parent, const std::string& name, engine::Vector2 size);
    // Makes `dialog` (a Dialog or a Notice) modal: while it shows, the screen under it is dimmed
    // and takes no presses. The cover is made now, just under the dialog among its siblings.
    static engine::GameObject* Modal(engine::GameObject* dialog);
    // A hidden popup with a message and an OK button that closes it.
    static engine::GameObject* Notice(engine::Transform* parent, const std::string& name, const std::string& message,
                                      ui::Button*& ok);
    static engine::GameObject* Notice(engine::Transform* parent, const std::string& name, const std::string& message,
                                      engine::Ref<ui::Button>& ok);
    static ui::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                           engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);
};

}  // namespace scenes
