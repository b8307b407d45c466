#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/PointerEventData.h"

namespace ui {

// Keeps the interface's current selection (the control pressed last) and delivers pointer
// events to the components that handle them. One per scene is usual; the first enabled one is
// current, and each frame it routes the mouse and the fingers of the input layer: a press goes
// to the topmost raycast-target graphic under it (bubbling to the object that handles it), a
// release over the same control clicks it, a move past the drag threshold starts a drag, and
// what is typed goes to the focused text field.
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

    // The object, from `target` up through its parents, that has an enabled handler for the
    // event (without delivering it); nullptr when none has.
    static engine::GameObject* FindHandler(engine::GameObject* target, PointerEventType type);

    // The objects of the raycast-target graphics under a screen point, topmost first: drawn,
    // not clipped away by a mask, under no canvas group that lets hits through.
    static std::vector<engine::GameObject*> RaycastAll(engine::Vector2 screenPoint);
    // Some interface element under the point takes presses, and an event system is running
    // (without one the interface takes no presses).
    static bool IsPointerOverUi(engine::Vector2 screenPoint);

    // The control the mouse rests on (what a press there would go to); nullptr when it rests on
    // none or no mouse has moved yet (touches do not hover). Judged as the mouse moves, and
    // every kHoverRefreshFrames frames while it rests.
    engine::GameObject* hoveredObject() const { return hovered_.get(); }

    // Pixels a pointer moves from where it was pressed before a drag begins.
    float pixelDragThreshold = 10.0f;

    // One pointer's press, move and release (the mouse is -1, fingers their id). Update feeds
    // them from the input layer; a front end without one may call them itself.
    void PointerPressed(int pointerId, engine::Vector2 position);
    void PointerMoved(int pointerId, engine::Vector2 position);
    // `canceled`: the press ends without a click (a finger taken over by the system).
    void PointerReleased(int pointerId, engine::Vector2 position, bool canceled = false);
    // Characters typed, "\b" erasing one and "\n" confirming, for the focused text field.
    void TextTyped(const std::string& typed);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        PointerEventData data;
        engine::Ref<engine::GameObject> press;  // took the press (its up and click go there)
        engine::Ref<engine::GameObject> click;  // handles a click where the press began
        engine::Ref<engine::GameObject> drag;   // would take a drag begun here
        bool eligibleForClick = true;
    };
    void ReadInput();
    void LeaveFocusedField(engine::GameObject* pressed);
    void TrackHover(engine::Vector2 mouse);

    engine::Ref<engine::GameObject> selected_;
    std::map<int, Pointer> pointers_;
    engine::Vector2 lastMouse_{};
    engine::Ref<engine::GameObject> hovered_;
    bool mouseMoved_ = false;
    int framesSinceHover_ = 0;
    static constexpr int kHoverRefreshFrames = 8;
};

}  // namespace ui
