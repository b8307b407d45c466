/*
 * Finds where a pointer press would land by asking the event system's raycast instead of trusting
 * geometry alone. PressPoint first drops a control that is going away, inactive or without a
 * rectangle of positive size. It then runs each probe point through PressedAt, which looks for a
 * press handler starting from TopHit's front entry.
 */
#include "platform/ui/PointerReach.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ScratchList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace ui {

engine::GameObject* PointerReach::TopHit(engine::Vector2 at) {
    engine::ScratchList<engine::GameObject*> hits;
    EventSystem::RaycastAll(at, hits.list);
    return hits.list.empty() ? nullptr : hits.list.front();
}

engine::GameObject* PointerReach::PressedAt(engine::Vector2 at) {
    return EventSystem::FindHandler(TopHit(at), PointerEventType::PointerDown);
}

std::array<engine::Vector2, 5> PointerReach::ProbePoints(const render::Rect& r) {
    const engine::Vector2 c = r.center();
    // A 200 by 100 rectangle centred at (300, 200) is probed at x 250 and 350, y 175 and 225.
    const float qx = r.width * 0.25f, qy = r.height * 0.25f;
    return {c, engine::Vector2{c.x - qx, c.y - qy}, engine::Vector2{c.x + qx, c.y - qy},
            engine::Vector2{c.x - qx, c.y + qy}, engine::Vector2{c.x + qx, c.y + qy}};
}

std::optional<engine::Vector2> PointerReach::PressPoint(const engine::GameObject& control) {
    if (control.IsDestroying() || !control.activeInHierarchy()) return std::nullopt;
    const RectTransform* rt = control.GetComponent<RectTransform>();
    if (!rt) return std::nullopt;
    const render::Rect r = rt->screenRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return std::nullopt;
    for (engine::Vector2 p : ProbePoints(r))
        if (PressedAt(p) == &control) return p;
    return std::nullopt;
}

}  // namespace ui
