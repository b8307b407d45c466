#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace ui {

// A scroll view: the player drags (or turns the mouse wheel over) the viewport and the content
// moves with the pointer, never so far that a gap opens between the content's edge and the
// viewport's while the content is bigger than the viewport; smaller content sits at the
// viewport's upper left.
class ScrollRect : public engine::Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    engine::Ref<RectTransform> content;
    // The visible window; this element's own rectangle when unset.
    engine::Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    // Pixels per notch of the mouse wheel.
    float scrollSensitivity = 40.0f;

    bool dragging() const { return dragging_; }
    // Moves the content by `delta` screen pixels (along the axes that scroll), kept in bounds.
    void ScrollBy(engine::Vector2 delta);
    // Scrolls as little as shows all of `item` (a part of the content), or its start (left,
    // top) when it is bigger than the view.
    void ScrollIntoView(const RectTransform& item);
    // The visible window: `viewport`, else this element's own rectangle.
    RectTransform* View();

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void Update() override;
    void LateUpdate() override { ScrollBy({0.0f, 0.0f}); }

private:
    bool dragging_ = false;
};

}  // namespace ui
