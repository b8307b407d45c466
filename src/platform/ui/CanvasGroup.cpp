#include "platform/ui/CanvasGroup.h"

#include <cmath>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"

namespace ui {

namespace {
// Visits the enabled groups that govern `object`, innermost first, until `visit` returns false
// or a group cuts off its parents. Asked every frame by every control for its tint, so it walks
// the components in place rather than gathering them.
template <class Visit>
void ForEachGoverningGroup(const engine::GameObject* object, Visit visit) {
    for (const engine::GameObject* go = object; go;
         go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
        for (const auto& component : go->components()) {
            const CanvasGroup* group = engine::ComponentCast<CanvasGroup>::From(component.get());
            if (!group || group->IsDestroying() || !group->enabled()) continue;
            if (!visit(*group) || group->ignoreParentGroups) return;
        }
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.0f : engine::Mathf::Clamp01(alpha); }

bool CanvasGroup::AllowsInteraction(const engine::GameObject* object) {
    bool allowed = true;
    ForEachGoverningGroup(object, [&allowed](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::BlocksRaycasts(const engine::GameObject* object) {
    bool blocks = true;
    ForEachGoverningGroup(object, [&blocks](const CanvasGroup& g) { return blocks = g.blocksRaycasts; });
    return blocks;
}

float CanvasGroup::CombinedAlpha(const engine::GameObject* object) {
    float alpha = 1.0f;
    ForEachGoverningGroup(object, [&alpha](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

}  // namespace ui
