#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerEventData.h"

namespace ui {

// Keeps the interface's current selection (the control pressed last) and delivers pointer
// events to the components that handle them. One per scene is usual; the first enabled one is
// current.
class EventSystem : public engine::Component {
public:
    static EventSystem* current();

    // Empty once the selected object is destroyed.
    engine::GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // nullptr clears the selection.
    void SetSelectedGameObject(engine::GameObject* object) { selected_ = object; }

    // Delivers the event to every enabled component on `target` (not its parents or children)
    // that implements the matching handler interface, in component order. Returns how many
    // received it. A handler may destroy the object; delivery then stops.
    static int SendPointerEvent(engine::GameObject* target, PointerEventType type, PointerEventData& eventData);
    // Delivers the event to the first object, from `target` up through its parents, that has
    // an enabled handler for it (what a hit on a button's label does). Returns that object,
    // or nullptr when nothing handled it.
    static engine::GameObject* BubblePointerEvent(engine::GameObject* target, PointerEventType type,
                                                  PointerEventData& eventData);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> selected_;
};

}  // namespace ui
