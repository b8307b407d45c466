/*
 * Changes of state, from clicks or from code, meet in Set, which lets the group veto or spread
 * them before the mark and the event follow. The group in turn calls the setters of its other
 * members, and membership follows OnEnable, OnDisable and SetGroup.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace ui {

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    const bool before = isOn_;
    // Stored before the group is asked, since AnyTogglesOn reads it. When the last one goes off
    // and that is forbidden, it is put back to true, equals before, and raises no event.
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    UpdateGraphic();
    if (notify && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get(); old && old != group) old->UnregisterToggle(this);
    group_ = group;
    if (!group || !isActiveAndEnabled()) return;
    group->RegisterToggle(this);
    if (isOn_ && group->isActiveAndEnabled()) group->NotifyToggleOn(this);
}

void Toggle::Click() {
    if (!CanBePressed()) return;
    Select();
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !CanBePressed()) return;
    SetIsOn(!isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* mark = graphic.get()) mark->SetEnabled(isOn_);
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

}  // namespace ui
