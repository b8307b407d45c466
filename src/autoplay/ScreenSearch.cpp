/*
 * Answers what is on the screen by going through the drawn graphics from last to first and mapping
 * each to the control it belongs to. Control looks for something to press by its words and says
 * why it cannot be pressed, Shown only asks whether something is visible, and Pressable lists what
 * is on offer. PressPoint is the shared test of reach, and Blocking and WhatIsAt put its failures
 * into words for the log. Nothing is kept between calls, so an answer holds only for the moment it
 * was asked.
 */
#include "autoplay/ScreenSearch.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerReach.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace autoplay {

namespace {

using engine::GameObject;

// The text as it reads on the screen: markup tags (<b>, <size=20>, </color>) left out.
std::string Plain(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            // A '<' with no '>' after it is ordinary text: "a < b" stays whole, while "<b>Go</b>"
            // becomes "Go".
            const size_t close = text.find('>', i);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Matches the whole label or one whole line of it, case included: "Play\nLevel 3" answers to
// "Play" and to "Level 3", but not to "Level".
bool LabelSays(const std::string& label, std::string_view words) {
    if (label == words) return true;
    std::istringstream lines(label);
    for (std::string line; std::getline(lines, line);)
        if (line == words) return true;
    return false;
}

// Looks at the canvas groups' alpha only; a graphic's own colour has to be tested separately, as
// Shown does.
bool Faded(const GameObject& object) { return ui::CanvasGroup::CombinedAlpha(&object) <= 0.0f; }

// The control a drawn graphic belongs to: the selectable it is part of, else a pad (a graphic that
// takes hits without being part of a control), else nothing.
GameObject* ControlOf(ui::Graphic& graphic) {
    if (auto* selectable = graphic.GetComponentInParent<ui::Selectable>()) return selectable->gameObject();
    return graphic.raycastTarget && graphic.color.a > 0.0f ? graphic.gameObject() : nullptr;
}

// A null part, meaning that nothing was hit, counts as outside.
bool Inside(const GameObject* part, const GameObject& whole) {
    return part && (part == &whole || part->transform()->IsChildOf(whole.transform()));
}

}  // namespace

// A text on the object itself wins over one in its children; without either the label is empty.
std::string ScreenSearch::LabelOf(const GameObject& object) {
    const ui::Text* text = object.GetComponent<ui::Text>();
    if (!text) text = object.GetComponentInChildren<ui::Text>();
    return text ? Plain(text->text) : std::string();
}

bool ScreenSearch::Names(const GameObject& object, std::string_view words) {
    return object.name() == words || LabelSays(LabelOf(object), words);
}

std::optional<engine::Vector2> ScreenSearch::PressPoint(GameObject& control) {
    // The handler found must be the control itself; if the pointer-down would go to another object
    // or to none, the probing below decides.
    if (ui::EventSystem::FindHandler(&control, ui::PointerEventType::PointerDown) == &control)
        return ui::PointerReach::PressPoint(control);
    // A pad reads the pointer itself: a press reaches it where it, or a face on it, is on top.
    const ui::RectTransform* rect = control.GetComponent<ui::RectTransform>();
    if (!rect || !control.activeInHierarchy()) return std::nullopt;
    for (engine::Vector2 p : ui::PointerReach::ProbePoints(rect->screenRect()))
        if (Inside(ui::PointerReach::TopHit(p), control)) return p;
    return std::nullopt;
}

// The tests run in order and the first that fails gives the reason. "within reach" is a real
// outcome too: Presses::Press can time out on a control that the hand would not press.
std::string ScreenSearch::Blocking(GameObject& control) {
    if (!control.activeInHierarchy()) return "not shown";
    if (const auto* selectable = control.GetComponent<ui::Selectable>(); selectable && !selectable->IsInteractable())
        return "locked";
    if (Faded(control)) return "faded out";
    if (PressPoint(control)) return "within reach";
    const ui::RectTransform* rect = control.GetComponent<ui::RectTransform>();
    return "covered by " + (rect ? WhatIsAt(rect->screenRect().center()) : std::string("something"));
}

std::string ScreenSearch::WhatIsAt(engine::Vector2 at) {
    const GameObject* top = ui::PointerReach::TopHit(at);
    if (!top) return "nothing";
    const GameObject* handler = ui::PointerReach::PressedAt(at);
    // Prefers the object that would take the press over the graphic on top, so a hit on a button's
    // caption can be reported as the button.
    const GameObject* shown = handler ? handler : top;
    const std::string label = LabelOf(*shown);
    return "\"" + shown->name() + "\"" + (label.empty() ? "" : " (" + label + ")");
}

std::string ScreenSearch::Pressable(size_t most) {
    const std::vector<ui::Graphic*> drawn = ui::CanvasWalk::DrawnGraphics();
    std::vector<GameObject*> seen;
    std::string list;
    size_t listed = 0;
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        GameObject* control = ControlOf(**it);
        if (!control || std::find(seen.begin(), seen.end(), control) != seen.end()) continue;
        // Remembered before the tests below, so a control made of several graphics is judged and
        // listed just once.
        seen.push_back(control);
        const auto* selectable = control->GetComponent<ui::Selectable>();
        if (!selectable || !selectable->IsInteractable() || Faded(*control) || !PressPoint(*control)) continue;
        // Tested before adding: with `most` at 2, the third control that qualifies ends the list
        // as "A", "B", ...
        if (listed++ == most) return list + ", ...";
        const std::string label = LabelOf(*control);
        list += (list.empty() ? "\"" : ", \"") + (label.empty() ? control->name() : label) + "\"";
    }
    if (!list.empty()) return list;
    const engine::Vector2 middle{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
    return "nothing; " + WhatIsAt(middle) + " is over the middle of the screen";
}

ScreenSearch::Found ScreenSearch::Control(std::string_view words) {
    const std::vector<ui::Graphic*> drawn = ui::CanvasWalk::DrawnGraphics();
    Found found;
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        GameObject* control = ControlOf(**it);
        // The words may name the control or the graphic itself, so a caption inside a button leads
        // to that button.
        if (!control || Faded(*control) || !(Names(*control, words) || Names(*(*it)->gameObject(), words))) continue;
        found.object = control;
        if (const auto* selectable = control->GetComponent<ui::Selectable>();
            selectable && !selectable->IsInteractable()) {
            found.why = "\"" + std::string(words) + "\" is locked (not interactable)";
            return found;
        }
        // The first match settles the search: if it is locked or covered, the reason is returned
        // and no other control of the same name is tried. `object` is then set all the same, so
        // callers have to look at `pressAt` to know whether a press can be made.
        found.pressAt = PressPoint(*control);
        if (found.pressAt) return found;
        const ui::RectTransform* rect = control->GetComponent<ui::RectTransform>();
        found.why = "\"" + std::string(words) + "\" is covered by " +
                    (rect ? WhatIsAt(rect->screenRect().center()) : std::string("something"));
        return found;
    }
    found.why = "nothing on the screen is called \"" + std::string(words) + "\" (it offers " + Pressable() + ")";
    return found;
}

// Being covered or locked does not matter here, unlike in Control; it is enough that the graphic
// is drawn and not fully transparent.
GameObject* ScreenSearch::Shown(std::string_view words) {
    const std::vector<ui::Graphic*> drawn = ui::CanvasWalk::DrawnGraphics();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        GameObject* object = (*it)->gameObject();
        if (Faded(*object) || (*it)->color.a <= 0.0f) continue;
        // A text that shows no characters is passed over, even if its object bears the name.
        if (const auto* text = object->GetComponent<ui::Text>(); text && Plain(text->text).empty()) continue;
        if (Names(*object, words)) return object;
        // Here the control answers only to its object name, not to its label, and is returned in
        // place of the graphic.
        if (GameObject* control = ControlOf(**it); control && control->name() == words) return control;
    }
    return nullptr;
}

}  // namespace autoplay
