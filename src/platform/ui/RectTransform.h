#pragma once
#include <array>
#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Rect.h"

namespace ui {

class Canvas;

// Where an interface element sits in its parent's rectangle. The anchors are fractions of the
// parent's rectangle; anchoredPosition places the pivot relative to the anchors' reference
// point; sizeDelta is the size beyond the span of the anchors. An element without a parent
// rectangle is placed in the screen's; a screen-space root canvas fills the screen, in units of
// its scale factor (CanvasScaler), which scales everything under it.
class RectTransform : public engine::Component {
public:
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 anchoredPosition{0.0f, 0.0f};
    engine::Vector2 sizeDelta{100.0f, 100.0f};
    engine::Vector2 pivot{0.5f, 0.5f};

    // Sets both anchors to one point (the usual fixed-size placement).
    void SetAnchors(engine::Vector2 anchor) { anchorMin = anchorMax = anchor; }
    // Stretches over the parent's whole rectangle with no margin.
    void Stretch();

    // The rectangle in the element's own space: its pivot is the origin.
    render::Rect rect() const;
    // The rectangle on the screen, in pixels from the bottom left. Follows the parents' local
    // scale; rotations are not taken into account.
    render::Rect screenRect() const;
    bool ContainsScreenPoint(engine::Vector2 screenPoint) const { return screenRect().Contains(screenPoint); }
    // Screen pixels per unit of the element's own rectangle: its canvas's scale factor times the
    // local scales above it (what a label's font size and a sliced border are multiplied by).
    engine::Vector2 screenScale() const { return PlacementOnScreen().scale; }
    // The corners of `screenRect()` turned about the pivot by the element's rotation (a turn
    // about the view axis spins it, a half turn about the vertical axis mirrors it), bottom
    // left, bottom right, top right, top left of the unturned rectangle. Drawing follows the
    // turn; presses still use the unturned rectangle.
    std::array<engine::Vector2, 4> ScreenCorners() const;
    // Whether the element is turned at all, so that drawing can keep to plain rectangles.
    bool IsTurned() const;
    // The element's turn within its root canvas (the canvas's own turn left out).
    engine::Quaternion TurnInCanvas() const;

private:
    struct Placement {
        engine::Vector2 pivotOnScreen;
        engine::Vector2 scale;
    };
    Placement PlacementOnScreen() const;
    const RectTransform* ParentRect() const;
    // The element's own canvas when it is a screen-space root canvas.
    const Canvas* ScreenCanvas() const;
};

}  // namespace ui
