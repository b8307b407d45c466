#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"

namespace render {

// What draws an object: its materials, its world bounds, whether a camera saw it in the last
// rendered frame. Subclasses that override OnEnable or OnDisable call these.
class Renderer : public engine::Component {
public:
    // The materials as assigned, shared with every renderer that uses them. An edit through
    // them shows on all of those.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own material: on first use the shared material is copied (named
    // "<name> (Instance)") and the copy replaces it on this renderer only; later calls return
    // that copy until another material is assigned. nullptr when no material is assigned.
    std::shared_ptr<Material> material();
    std::vector<std::shared_ptr<Material>> materials();

    // Whether it darkens what lies behind it from the sun, and whether it shows the shadows that
    // fall on it. The ground and the road only receive: nothing stands under them.
    bool castShadows = true;
    bool receiveShadows = true;
    // Metres from the eye past which it is not drawn (0: as far as the view reaches): scenery too
    // small out there to tell from the haze.
    float drawDistance = 0.0f;

    // World-space box around what this renderer draws.
    virtual Bounds bounds() const = 0;

    // Seen by an enabled camera in the last rendered frame; false while disabled or inactive.
    // Worked out while a RenderObserver looks, and always for an object that asks for
    // OnWillRenderObject.
    bool isVisible() const { return visible_; }

    void OnEnable() override;
    void OnDisable() override;

    // Renderers that are enabled on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& allEnabled();
    // Moves whenever that list changes.
    static uint64_t enabledVersion();

private:
    friend class RenderSystem;
    std::shared_ptr<Material> OwnCopy(size_t slot);
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownsSlot_;  // the slot holds a copy this renderer made
    bool visible_ = false;
};

}  // namespace render
