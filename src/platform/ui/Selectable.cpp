/*
 * Works out one state for a control from its own flags and the event system's selection and hover,
 * and fades a graphic's tint towards that state's colour. The pointer handlers and SetInteractable
 * only change flags or the selection; LateUpdate polls the outcome, so none of them has to start a
 * fade. OnDisable puts the held flag, the tint and the remembered state back together.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/RenderObserver.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace ui {

namespace {
engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    EventSystem* es = EventSystem::current();
    // Only this object's own selection is cleared; locking one control leaves another's selection
    // alone.
    if (!interactable_ && es && es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (held_) return SelectionState::Pressed;
    const EventSystem* es = EventSystem::current();
    if (es && es->currentSelectedGameObject() == gameObject()) return SelectionState::Selected;
    if (es && es->hoveredObject() == gameObject()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !CanBePressed()) return;
    held_ = true;
    Select();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Not gated by CanBePressed: a control locked during the press must still let go.
    if (eventData.button == PointerButton::Left) held_ = false;
}

Graphic* Selectable::TintedGraphic() const { return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>(); }

engine::Color Selectable::TintOf(SelectionState state) const {
    engine::Color c = colors.normalColor;
    switch (state) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    const float m = colors.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::LateUpdate() {
    // A tint is for the picture: nobody looks (headless), nothing fades; the state is read afresh
    // once somebody does.
    if (!render::RenderObserver::Everything()) return;
    Graphic* graphic = TintedGraphic();
    if (!graphic) return;
    const SelectionState state = currentSelectionState();
    if (state != shownState_) {
        shownState_ = state;
        // Starts from the tint now showing, so a fade interrupted halfway does not jump.
        fadeFrom_ = graphic->tint;
        fadeElapsed_ = 0.0f;
    }
    const engine::Color target = TintOf(state);
    if (graphic->tint == target) return;
    fadeElapsed_ += engine::Time::unscaledDeltaTime();
    // With a duration of 0.1, 0.025 seconds in gives t = 0.25, and a channel going from 1 to 0.78
    // stands at 0.945. A duration of zero skips the division and the fade.
    const float t = colors.fadeDuration > 0.0f ? std::clamp(fadeElapsed_ / colors.fadeDuration, 0.0f, 1.0f) : 1.0f;
    // The end assigns the target itself, so the equality test above holds next time despite
    // rounding in Lerp.
    graphic->tint = t >= 1.0f ? target : Lerp(fadeFrom_, target, t);
}

void Selectable::OnDisable() {
    // A control switched off while held never hears the release.
    held_ = false;
    // Shown again, it starts from its state's tint rather than fading in from a stale one.
    if (Graphic* graphic = TintedGraphic()) graphic->tint = TintOf(SelectionState::Normal);
    // Reset along with the tint: with the old state kept, coming back in that state would start no
    // new fade.
    shownState_ = SelectionState::Normal;
}

}  // namespace ui
