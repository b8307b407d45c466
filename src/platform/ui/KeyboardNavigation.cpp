/*
 * Decides which controls the keyboard can select and which one a key leads to. IsReachable judges
 * one control by its state, rectangle and a pointer hit test; Reachable applies it to the controls
 * on the canvases, and Next, InDirection and TopmostEscapeButton choose from that list or check a
 * single link. Nothing is cached, so each call sees the interface as it stands at that moment.
 * Reveal is separate: it scrolls, but selects nothing.
 */
#include "platform/ui/KeyboardNavigation.h"

#include <algorithm>
#include <array>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/EscapeButton.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerReach.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace ui {

namespace {

using engine::Vector2;

// The scroll view whose content holds `s`, if any.
ScrollRect* EnclosingScrollView(const Selectable& s) {
    // The search starts at the parent, so a control that is itself a scroll view is not counted as
    // lying inside itself. One that sits under the view but outside its content, such as a
    // scrollbar, gets nullptr, as scrolling does not move it.
    const engine::Transform* parent = s.transform()->parent();
    ScrollRect* view = parent ? parent->gameObject()->GetComponentInParent<ScrollRect>() : nullptr;
    if (!view) return nullptr;
    const RectTransform* content = view->content.get();
    return content && s.transform()->IsChildOf(content->transform()) ? view : nullptr;
}

// Looks at state alone; IsReachable adds the rectangle and what covers it.
bool ShownAndPressable(const Selectable& s) {
    if (s.IsDestroying() || !s.isActiveAndEnabled() || !s.IsInteractable()) return false;
    if (s.navigation.mode == Navigation::Mode::None) return false;
    return CanvasGroup::CombinedAlpha(s.gameObject()) > 0.0f;
}

// What is hit in the middle of the view belongs to the view: its viewport (which may be a
// parent of the scroll view) or the scroll view and its content.
bool InsideScrollView(ScrollRect& view, const engine::GameObject* hit) {
    if (!hit) return false;
    const RectTransform* area = view.View();
    const engine::Transform* t = hit->transform();
    return t->IsChildOf(view.transform()) || (area && t->IsChildOf(area->transform()));
}

}  // namespace

bool KeyboardNavigation::IsReachable(const Selectable& s) {
    if (!ShownAndPressable(s)) return false;
    const RectTransform* rt = s.GetComponent<RectTransform>();
    if (!rt) return false;
    const render::Rect r = rt->screenRect();
    // An empty rectangle leaves nothing to press.
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    if (ScrollRect* view = EnclosingScrollView(s)) {
        const RectTransform* area = view->View();
        // Scrolled away: reachable while the view itself is, since selecting it scrolls it in.
        if (area && !area->screenRect().Contains(r.center()))
            return InsideScrollView(*view, PointerReach::TopHit(area->screenRect().center()));
    }
    return PointerReach::PressPoint(*s.gameObject()).has_value();
}

std::vector<Selectable*> KeyboardNavigation::Reachable() {
    std::vector<Selectable*> order;
    for (Graphic* g : CanvasWalk::DrawnGraphics()) {
        Selectable* s = g->GetComponentInParent<Selectable>();
        // A control may own several graphics, such as a background and a label. It is listed once,
        // at the place of the first one drawn.
        if (s && std::find(order.begin(), order.end(), s) == order.end()) order.push_back(s);
    }
    // Filtered after duplicates are gone, so the hit test runs once per control and not once per
    // graphic.
    std::erase_if(order, [](const Selectable* s) { return !IsReachable(*s); });
    return order;
}

Selectable* KeyboardNavigation::Next(const Selectable* from, bool backwards) {
    const std::vector<Selectable*> order = Reachable();
    if (order.empty()) return nullptr;
    // A null or unreachable `from` is not in the list and falls through to the middle of the
    // screen.
    const auto at = std::find(order.begin(), order.end(), from);
    if (at != order.end()) {
        const auto i = static_cast<size_t>(at - order.begin());
        const size_t n = order.size();
        // Going back adds n - 1 because the index is unsigned and 0 - 1 would wrap: among 5
        // controls, back from 0 gives 4 % 5 = 4.
        return order[backwards ? (i + n - 1) % n : (i + 1) % n];
    }
    // Starting afresh: where dialogs and a screen's main choices stand (the corner buttons of a
    // frame drawn over it are not the start).
    return NearestTheMiddle(order);
}

Selectable* KeyboardNavigation::NearestTheMiddle(const std::vector<Selectable*>& candidates) {
    Selectable* best = nullptr;
    float bestDistance = 0.0f;
    for (Selectable* s : candidates) {
        Canvas* canvas = s->GetComponentInParent<Canvas>();
        const RectTransform* screen = canvas ? canvas->rootCanvas()->GetComponent<RectTransform>() : nullptr;
        // A candidate without a canvas, or whose root canvas has no rectangle, cannot be measured
        // and is passed over. Each candidate must itself have a RectTransform, which IsReachable
        // ensures for those from Reachable.
        if (!screen) continue;
        const Vector2 v = s->GetComponent<RectTransform>()->screenRect().center() - screen->screenRect().center();
        const float d = v.x * v.x + v.y * v.y;
        // Squared distances order the same as real ones, and the strict comparison keeps the
        // earlier candidate on a tie.
        if (!best || d < bestDistance) {
            best = s;
            bestDistance = d;
        }
    }
    return best;
}

namespace {

Selectable* Explicit(const Selectable& from, Vector2 d) {
    const Navigation& n = from.navigation;
    const engine::Ref<Selectable>& link = d.y > 0.0f   ? n.selectOnUp
                                          : d.y < 0.0f ? n.selectOnDown
                                          : d.x < 0.0f ? n.selectOnLeft
                                                       : n.selectOnRight;
    Selectable* to = link.get();
    return to && KeyboardNavigation::IsReachable(*to) ? to : nullptr;
}

// The candidate whose centre lies furthest along `d` from the edge of `from` that faces `d`,
// for the least distance: dot / distance² favours what lies straight ahead and near over what
// is far off to one side.
Selectable* Nearest(const Selectable& from, Vector2 d) {
    const render::Rect r = from.GetComponent<RectTransform>()->screenRect();
    // Measured from the edge, not the centre: a control 100 wide centred at x = 200 looks right
    // from x = 250.
    const Vector2 edge = r.center() + Vector2{d.x * r.width * 0.5f, d.y * r.height * 0.5f};
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* c : KeyboardNavigation::Reachable()) {
        if (c == &from) continue;
        const Vector2 v = c->GetComponent<RectTransform>()->screenRect().center() - edge;
        const float along = v.x * d.x + v.y * d.y;
        // Drops what lies behind or level with the edge. It also rules out a zero distance, so the
        // division below is defined.
        if (along <= 0.0f) continue;
        // A centre 100 straight ahead scores 100 / 10000 = 0.01; one 100 ahead and 100 aside
        // scores 100 / 20000 = 0.005 and loses.
        const float score = along / (v.x * v.x + v.y * v.y);
        if (score > bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

}  // namespace

Selectable* KeyboardNavigation::InDirection(const Selectable& from, Vector2 direction) {
    // Nearest reads this rectangle without a check of its own.
    if (!from.GetComponent<RectTransform>()) return nullptr;
    switch (from.navigation.mode) {
        case Navigation::Mode::None: return nullptr;
        case Navigation::Mode::Explicit: return Explicit(from, direction);
        // An arrow across the allowed axis leads nowhere, not to the nearest control on that side.
        case Navigation::Mode::Horizontal: return direction.x != 0.0f ? Nearest(from, direction) : nullptr;
        case Navigation::Mode::Vertical: return direction.y != 0.0f ? Nearest(from, direction) : nullptr;
        case Navigation::Mode::Automatic: return Nearest(from, direction);
    }
    return nullptr;
}

Button* KeyboardNavigation::TopmostEscapeButton() {
    const std::vector<Selectable*> order = Reachable();
    // The role is the outer loop, so a button that closes a dialog wins over one that leaves the
    // screen even when the latter is drawn later.
    for (EscapeButton::Role role : {EscapeButton::Role::CloseDialog, EscapeButton::Role::LeaveScreen}) {
        // Walked from the back, because what is drawn last lies on top.
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            auto* b = dynamic_cast<Button*>(*it);
            const EscapeButton* mark = b ? b->GetComponent<EscapeButton>() : nullptr;
            if (mark && mark->role == role) return b;
        }
    }
    return nullptr;
}

void KeyboardNavigation::Reveal(const Selectable& s) {
    const RectTransform* rt = s.GetComponent<RectTransform>();
    if (!rt) return;
    // Goes from the innermost view outwards, so with nested views an outer one scrolls to where
    // the inner one has left the control.
    for (const engine::Transform* t = s.transform()->parent(); t; t = t->parent())
        if (ScrollRect* view = t->gameObject()->GetComponent<ScrollRect>()) view->ScrollIntoView(*rt);
}

}  // namespace ui
