/*
 * Tracks enabled canvases in one shared list and works out nesting by climbing the parent objects.
 * Nesting also decides scale: only a screen-space canvas with no other above it asks its
 * CanvasScaler, and a nested one reports 1.
 */
#include "platform/ui/Canvas.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace ui {

namespace {
// Starts at the parent object, since a search from the canvas's own object would find itself and
// rootCanvas would loop forever.
Canvas* CanvasAbove(const engine::Component* c) {
    const engine::Transform* parent = c->transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

bool Canvas::isRootCanvas() const { return CanvasAbove(this) == nullptr; }

void Canvas::OnEnable() { Enabled().push_back(this); }

void Canvas::OnDisable() { std::erase(Enabled(), this); }

// This is the live list, so enabling or disabling a canvas while looping over it invalidates the
// loop.
const std::vector<Canvas*>& Canvas::allEnabled() { return Enabled(); }

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1.0f;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !isRootCanvas()) return 1.0f;
    return scaler->ScaleFor(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* above = CanvasAbove(root)) root = above;
    return root;
}

}  // namespace ui
