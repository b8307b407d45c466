#pragma once
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace ui {

class ToggleGroup;

// An on/off switch; in a ToggleGroup, a radio button.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Raised with the new state whenever it changes, except through SetIsOnWithoutNotify.
    engine::Event<bool> onValueChanged;
    // The mark shown while the toggle is on (may be unset).
    engine::Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // In a group that forbids switching off, the last toggle on stays on; switching one on
    // switches the group's others off.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    // Joins (or with nullptr leaves) a group; an enabled toggle that is on switches the group's
    // others off.
    void SetGroup(ToggleGroup* group);

    // A whole press, as a front end or a test performs it: when the toggle can be pressed, its
    // object becomes the current selection and the toggle flips.
    void Click();
    void OnPointerClick(PointerEventData& eventData) override;

    // Shows the mark for the current state; runs by itself on every change.
    void UpdateGraphic();
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    bool isOn_ = true;
    engine::Ref<ToggleGroup> group_;
};

}  // namespace ui
