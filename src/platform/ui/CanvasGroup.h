#pragma once
#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

namespace ui {

// Fades and locks a whole branch of the interface at once: its alpha multiplies the opacity of
// everything below it, and a group that is not interactable makes every control below it
// ignore presses.
class CanvasGroup : public engine::Component {
public:
    // Clamped to 0..1.
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable = true;
    bool blocksRaycasts = true;
    // Groups above this one have no say over its branch.
    bool ignoreParentGroups = false;

    // The enabled groups on `object` and its parents (up to one that ignores its parents)
    // allow interaction / block pointer hits / give this combined alpha.
    static bool AllowsInteraction(const engine::GameObject* object);
    static bool BlocksRaycasts(const engine::GameObject* object);
    static float CombinedAlpha(const engine::GameObject* object);

private:
    float alpha_ = 1.0f;
};

}  // namespace ui
