/*
 * Tells root canvases from nested ones by searching for another canvas above.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/GameObject.h"

namespace ui {

namespace {
// Starts at the parent, so a canvas does not find itself; null without a parent.
Canvas* CanvasAbove(const engine::Component* c) {
    const engine::Transform* parent = c->transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const { return CanvasAbove(this) == nullptr; }

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* above = CanvasAbove(root)) root = above;
    return root;
}

}  // namespace ui
