/*
 * Turns anchors, offsets and scales into rectangles, in the element's own units and in screen
 * pixels. Size and placement both recurse up the parents, ending at a screen-space root canvas or
 * at an element whose parent has no RectTransform, where the screen stands in. Nothing is cached,
 * so a call reads the chain's current values and costs more the deeper the element sits. Rotation
 * enters only through TurnInCanvas.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"

namespace ui {

using engine::Vector2;

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}
}  // namespace

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

// Looks at the direct parent only: a plain object in between cuts the chain, and the element is
// laid out against the whole screen.
const RectTransform* RectTransform::ParentRect() const {
    const engine::Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

const Canvas* RectTransform::ScreenCanvas() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->isRootCanvas() && canvas->renderMode != Canvas::RenderMode::WorldSpace ? canvas : nullptr;
}

render::Rect RectTransform::rect() const {
    Vector2 size = ScreenSize();
    if (const Canvas* canvas = ScreenCanvas()) {
        // A 1920 by 1080 screen at scale factor 1.5 gives 1280 by 720 units.
        size = size / canvas->scaleFactor();
    } else {
        const RectTransform* parent = ParentRect();
        // Anchors 0 and 1 in a parent 400 wide with a sizeDelta of -40 give 360; equal anchors
        // span nothing, leaving sizeDelta alone.
        size = sizeDelta + Mul(anchorMax - anchorMin, parent ? parent->rect().size() : ScreenSize());
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

RectTransform::Placement RectTransform::PlacementOnScreen() const {
    if (const Canvas* canvas = ScreenCanvas()) {
        const float scale = canvas->scaleFactor();
        return {Mul(pivot, ScreenSize()), {scale, scale}};
    }
    const RectTransform* parent = ParentRect();
    const engine::Vector3 localScale = transform()->localScale();
    const Vector2 ownScale{localScale.x, localScale.y};

    // The parent's rectangle on the screen (the screen itself for a root element).
    Vector2 parentMin{0.0f, 0.0f}, parentSize = ScreenSize(), parentScale{1.0f, 1.0f};
    if (parent) {
        Placement p = parent->PlacementOnScreen();
        render::Rect pr = parent->rect();
        parentMin = p.pivotOnScreen + Mul(pr.min(), p.scale);
        parentSize = pr.size();
        parentScale = p.scale;
    }
    const Vector2 anchorLo = Mul(anchorMin, parentSize), anchorHi = Mul(anchorMax, parentSize);
    // In parent units: width 400, anchors 0.25 and 0.75, pivot 0.5 and offset 10 give 100 + 200 *
    // 0.5 + 10 = 210.
    const Vector2 pivotInParent = anchorLo + Mul(anchorHi - anchorLo, pivot) + anchoredPosition;
    // The element's own scale does not move its pivot; it only sizes its rectangle and what lies
    // below it.
    return {parentMin + Mul(pivotInParent, parentScale), Mul(parentScale, ownScale)};
}

render::Rect RectTransform::screenRect() const {
    Placement p = PlacementOnScreen();
    render::Rect r = rect();
    Vector2 min = p.pivotOnScreen + Mul(r.min(), p.scale);
    Vector2 size = Mul(r.size(), p.scale);
    return {min.x, min.y, size.x, size.y};
}

std::array<Vector2, 4> RectTransform::ScreenCorners() const {
    const Placement p = PlacementOnScreen();
    const render::Rect r = rect();
    const engine::Quaternion turn = TurnInCanvas();
    const Vector2 local[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    std::array<Vector2, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2 scaled = Mul(local[i], p.scale);
        // Scaling comes before the turn, since unequal x and y scales applied afterwards would
        // skew the rectangle.
        const engine::Vector3 turned = turn * engine::Vector3{scaled.x, scaled.y, 0.0f};
        corners[i] = p.pivotOnScreen + Vector2{turned.x, turned.y};
    }
    return corners;
}

engine::Quaternion RectTransform::TurnInCanvas() const {
    // The root canvas's own turn is not the layout's: a screen canvas fills the screen whatever
    // it is, and a world-space canvas's turn is what carries its layout into the world.
    engine::Quaternion turn = engine::Quaternion::identity();
    for (const engine::Transform* t = transform(); t; t = t->parent()) {
        if (const Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) break;
        // Parents multiply on the left, so the element's own rotation applies first.
        turn = t->localRotation() * turn;
    }
    return turn;
}

bool RectTransform::IsTurned() const {
    const engine::Quaternion q = TurnInCanvas();
    // For no turn x, y and z are zero whether w is 1 or -1, so w is not tested.
    return std::fabs(q.x) > 1e-5f || std::fabs(q.y) > 1e-5f || std::fabs(q.z) > 1e-5f;
}

}  // namespace ui
