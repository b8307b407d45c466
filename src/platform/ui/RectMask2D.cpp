/*
 * Walks from an object up through its parents and narrows one screen rectangle by each enabled
 * mask it meets.
 */
#include "platform/ui/RectMask2D.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ui {

bool RectMask2D::ClipRectOf(const engine::GameObject* object, render::Rect& clip) {
    bool clipped = false;
    for (const engine::GameObject* go = object; go;
         go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
        const RectMask2D* mask = go->GetComponent<RectMask2D>();
        const RectTransform* rt = go->GetComponent<RectTransform>();
        if (!mask || !mask->enabled() || !rt) continue;
        const render::Rect r = rt->screenRect();
        if (!clipped) {
            clip = r;
            clipped = true;
            continue;
        }
        const float x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
        const float x1 = std::min(clip.xMax(), r.xMax()), y1 = std::min(clip.yMax(), r.yMax());
        // Masks that do not overlap leave an empty rectangle, not a negative one: spans 0 to 100
        // and 150 to 200 give x0 150, x1 100 and width 0.
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return clipped;
}

}  // namespace ui
