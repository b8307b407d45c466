#include "platform/ui/CanvasWalk.h"

#include <array>
#include <cstdint>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScratchList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace ui {

namespace {

// Components are looked at in place (no lists made per object): the walk runs for every hit
// test of the pointer.
void Walk(engine::GameObject* go, std::vector<Graphic*>& out) {
    if (!go->activeSelf()) return;
    for (const auto& c : go->components())
        if (const Canvas* canvas = engine::ComponentCast<Canvas>::From(c.get()); canvas && !canvas->IsDestroying()) {
            if (!canvas->enabled()) return;
            break;
        }
    for (const auto& c : go->components())
        if (Graphic* g = engine::ComponentCast<Graphic>::From(c.get()); g && !g->IsDestroying() && g->enabled())
            out.push_back(g);
    const engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i)->gameObject(), out);
}

// Where an object stands in the scenes' pre-order (the active scene's roots, then the
// persistent scene's): its scene, then its and its ancestors' places among their siblings,
// from the top. Canvases stand near the roots, so a few levels tell any two apart.
struct Place {
    static constexpr int kLevels = 24;
    std::array<int, kLevels + 1> steps{};
    int count = 0;

    explicit Place(const engine::GameObject* go) {
        std::array<int, kLevels> up{};
        int n = 0;
        const engine::Transform* t = go->transform();
        for (; t->parent(); t = t->parent())
            if (n < kLevels) up[n++] = t->GetSiblingIndex();
        engine::Engine& e = engine::Engine::Current();
        steps[count++] = t->gameObject()->scene() == &e.persistentScene() ? 1 : 0;
        if (count < kLevels + 1) steps[count++] = t->GetSiblingIndex();
        while (n > 0 && count < kLevels + 1) steps[count++] = up[--n];
    }
    bool Before(const Place& o) const {
        for (int i = 0; i < count && i < o.count; ++i)
            if (steps[i] != o.steps[i]) return steps[i] < o.steps[i];
        return count < o.count;
    }
};

bool DrawnBefore(const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return Place(a->gameObject()).Before(Place(b->gameObject()));
}

// Root canvases of one kind from the enabled ones, in draw order; a handful, so sorted by
// insertion (std::stable_sort would take a buffer from the heap).
void Roots(std::vector<Canvas*>& out, bool worldSpace) {
    out.clear();
    for (Canvas* c : Canvas::allEnabled())
        if ((c->renderMode == Canvas::RenderMode::WorldSpace) == worldSpace && c->isRootCanvas()) out.push_back(c);
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && DrawnBefore(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

}  // namespace

void CanvasWalk::RootCanvases(std::vector<Canvas*>& out) { Roots(out, false); }

std::vector<Canvas*> CanvasWalk::RootCanvases() {
    std::vector<Canvas*> roots;
    RootCanvases(roots);
    return roots;
}

std::vector<Canvas*> CanvasWalk::WorldCanvases() {
    std::vector<Canvas*> roots;
    Roots(roots, true);
    return roots;
}

void CanvasWalk::DrawnGraphics(std::vector<Graphic*>& out) {
    out.clear();
    engine::ScratchList<Canvas*> roots;
    RootCanvases(roots.list);
    for (Canvas* root : roots.list) AppendGraphics(*root, out);
}

std::vector<Graphic*> CanvasWalk::DrawnGraphics() {
    std::vector<Graphic*> out;
    DrawnGraphics(out);
    return out;
}

void CanvasWalk::AppendGraphics(Canvas& root, std::vector<Graphic*>& out) { Walk(root.gameObject(), out); }

}  // namespace ui
