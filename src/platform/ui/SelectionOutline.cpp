/*
 * Builds a stretched frame with four edge images once, then lays the edges round the followed
 * target. Follow places them as soon as the target is set, and LateUpdate repeats it so that the
 * frame keeps up with a target that moves or resizes. Both rectangles are measured on the screen
 * and converted to the frame's own units.
 */
#include "platform/ui/SelectionOutline.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace ui {

SelectionOutline* SelectionOutline::Create(Canvas& canvas) {
    RectTransform* frame = Widgets::MakeRect(canvas.transform(), "Selection Outline");
    frame->Stretch();
    auto* outline = frame->gameObject()->AddComponent<SelectionOutline>();
    for (auto& edge : outline->edges_) {
        Image* image = Widgets::MakeImage(frame->transform(), "Edge");
        image->color = kColor;
        image->raycastTarget = false;
        RectTransform* rt = image->GetComponent<RectTransform>();
        // With anchors and pivot at the lower-left corner, anchoredPosition is the edge's
        // lower-left corner and sizeDelta its full size, which is what Place writes.
        rt->SetAnchors({0.0f, 0.0f});
        rt->pivot = {0.0f, 0.0f};
        edge = image;
    }
    frame->gameObject()->SetActive(false);
    return outline;
}

void SelectionOutline::Follow(RectTransform* target) {
    target_ = target;
    gameObject()->SetActive(target != nullptr);
    if (target) Place();
}

void SelectionOutline::LateUpdate() { Place(); }

void SelectionOutline::Place() {
    const RectTransform* target = target_.get();
    const RectTransform* frame = GetComponent<RectTransform>();
    if (!target || !frame) return;
    // Over everything else of the canvas, also what was added after it (a drop-down's list).
    if (transform()->GetSiblingIndex() != transform()->parent()->childCount() - 1) transform()->SetAsLastSibling();
    // Screen pixels into the canvas's own units (a scaled canvas has fewer or more of them).
    const render::Rect screen = frame->screenRect(), own = frame->rect();
    // A frame 960 units wide that covers 1920 pixels has scale 2, so a target 200 pixels wide gets
    // w = 100 + 2 * (2 + 3) = 110. A frame without width uses 1 to avoid dividing by zero.
    const float scale = own.width > 0.0f ? screen.width / own.width : 1.0f;
    const render::Rect t = target->screenRect();
    const float x = (t.x - screen.x) / scale - kGap - kThickness, y = (t.y - screen.y) / scale - kGap - kThickness;
    const float w = t.width / scale + 2.0f * (kGap + kThickness), h = t.height / scale + 2.0f * (kGap + kThickness);
    // Bottom, top, left and right, all inside the outer rectangle; they overlap at the corners,
    // which leaves no notch there.
    const render::Rect sides[4] = {{x, y, w, kThickness},
                                   {x, y + h - kThickness, w, kThickness},
                                   {x, y, kThickness, h},
                                   {x + w - kThickness, y, kThickness, h}};
    for (int i = 0; i < 4; ++i) {
        RectTransform* rt = edges_[i] ? edges_[i]->GetComponent<RectTransform>() : nullptr;
        if (!rt) continue;
        rt->anchoredPosition = sides[i].min();
        rt->sizeDelta = sides[i].size();
    }
}

}  // namespace ui
