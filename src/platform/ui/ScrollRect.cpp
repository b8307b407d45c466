#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"

namespace ui {

namespace {
// How far the content's span [lo, hi] must move to cover the view's [viewLo, viewHi], or to sit
// at the start when it is the smaller one. `startAtHigh`: the start is the high end (the top).
float Correction(float lo, float hi, float viewLo, float viewHi, bool startAtHigh) {
    if (hi - lo <= viewHi - viewLo) return startAtHigh ? viewHi - hi : viewLo - lo;
    if (lo > viewLo) return viewLo - lo;
    if (hi < viewHi) return viewHi - hi;
    return 0.0f;
}

// Screen pixels per unit of the content's position (its parent's scale on the screen).
engine::Vector2 PixelsPerUnit(const RectTransform& content) {
    const engine::Transform* parent = content.transform()->parent();
    const RectTransform* rect = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    const engine::Vector2 s = rect ? rect->screenScale() : engine::Vector2{1.0f, 1.0f};
    return {s.x != 0.0f ? s.x : 1.0f, s.y != 0.0f ? s.y : 1.0f};
}
}  // namespace

RectTransform* ScrollRect::View() {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::ScrollBy(engine::Vector2 delta) {
    RectTransform* c = content.get();
    RectTransform* view = View();
    if (!c || !view) return;
    const engine::Vector2 scale = PixelsPerUnit(*c);
    if (horizontal) c->anchoredPosition.x += delta.x / scale.x;
    if (vertical) c->anchoredPosition.y += delta.y / scale.y;
    const render::Rect r = c->screenRect(), v = view->screenRect();
    if (horizontal) c->anchoredPosition.x += Correction(r.xMin(), r.xMax(), v.xMin(), v.xMax(), false) / scale.x;
    if (vertical) c->anchoredPosition.y += Correction(r.yMin(), r.yMax(), v.yMin(), v.yMax(), true) / scale.y;
}

namespace {
// How far to move a span [lo, hi] so that it lies inside [viewLo, viewHi], its `startAtHigh`
// end first when it does not fit.
float Into(float lo, float hi, float viewLo, float viewHi, bool startAtHigh) {
    if (hi - lo > viewHi - viewLo) return startAtHigh ? viewHi - hi : viewLo - lo;
    if (lo < viewLo) return viewLo - lo;
    if (hi > viewHi) return viewHi - hi;
    return 0.0f;
}
}  // namespace

void ScrollRect::ScrollIntoView(const RectTransform& item) {
    const RectTransform* view = View();
    if (!view) return;
    const render::Rect r = item.screenRect(), v = view->screenRect();
    ScrollBy({Into(r.xMin(), r.xMax(), v.xMin(), v.xMax(), false), Into(r.yMin(), r.yMax(), v.yMin(), v.yMax(), true)});
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (dragging_) ScrollBy(eventData.delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::Update() {
    const engine::Vector2 wheel = input::Input::mouseScrollDelta();
    if (wheel == engine::Vector2{}) return;
    RectTransform* view = View();
    const engine::Vector3 m = input::Input::mousePosition();
    if (!view || !view->ContainsScreenPoint({m.x, m.y})) return;
    // A wheel turned away from the player scrolls up a vertical list, left a horizontal one.
    const float step = wheel.y * scrollSensitivity;
    ScrollBy(vertical ? engine::Vector2{0.0f, -step} : engine::Vector2{step, 0.0f});
}

}  // namespace ui
