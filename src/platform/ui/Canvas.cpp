#include "platform/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace ui {

namespace {
Canvas* CanvasAbove(const engine::Component* c) {
    const engine::Transform* parent = c->transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const { return CanvasAbove(this) == nullptr; }

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1.0f;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !isRootCanvas()) return 1.0f;
    return scaler->ScaleFor({static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* above = CanvasAbove(root)) root = above;
    return root;
}

}  // namespace ui
