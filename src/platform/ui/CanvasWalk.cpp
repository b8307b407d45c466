/*
 * Builds back-to-front draw lists by walking the object tree. The screen-space roots are gathered
 * and sorted first, then each root's subtree is walked depth first into one shared vector, so a
 * later entry draws over an earlier one. Nothing is cached: each call searches the scene again.
 */
#include "platform/ui/CanvasWalk.h"

#include <algorithm>

#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace ui {

namespace {
void Walk(engine::GameObject* go, std::vector<Graphic*>& out) {
    if (!go->activeSelf()) return;
    // Returning here skips the whole subtree, nested canvases included, whereas a disabled graphic
    // below drops only itself and its children are still walked.
    if (const Canvas* c = go->GetComponent<Canvas>(); c && !c->enabled()) return;
    for (Graphic* g : go->GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    const engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i)->gameObject(), out);
}
}  // namespace

std::vector<Canvas*> CanvasWalk::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : engine::FindObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas() && c->renderMode != Canvas::RenderMode::WorldSpace) roots.push_back(c);
    // The sort must be stable: canvases with orders 1, 0, 1 come out as 0, 1, 1 with the two 1s
    // still in the order they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

std::vector<Canvas*> CanvasWalk::WorldCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : engine::FindObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas() && c->renderMode == Canvas::RenderMode::WorldSpace) roots.push_back(c);
    return roots;
}

std::vector<Graphic*> CanvasWalk::DrawnGraphics() {
    std::vector<Graphic*> out;
    for (Canvas* root : RootCanvases()) AppendGraphics(*root, out);
    return out;
}

void CanvasWalk::AppendGraphics(Canvas& root, std::vector<Graphic*>& out) { Walk(root.gameObject(), out); }

}  // namespace ui
