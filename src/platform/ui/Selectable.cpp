#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace ui {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    EventSystem* es = EventSystem::current();
    if (!interactable_ && es && es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !CanBePressed()) return;
    Select();
}

}  // namespace ui
