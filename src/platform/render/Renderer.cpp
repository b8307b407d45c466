/*
 * Keeps each renderer's material slots and the global list of enabled renderers. materials_ and
 * ownsSlot_ run in parallel: assigning clears a slot's flag, and asking for an own material swaps
 * in a copy and sets it. OnEnable and OnDisable edit the list and move the counter by which
 * RenderSystem knows its selection is stale.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

namespace render {

namespace {
std::vector<Renderer*>& Enabled() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
uint64_t enabledChanges = 0;
}  // namespace

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        ownsSlot_.push_back(false);
        return;
    }
    materials_.front() = std::move(material);
    ownsSlot_.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownsSlot_.assign(materials_.size(), false);
}

// The slot must exist; both callers see to that. An empty slot stays null and unowned.
std::shared_ptr<Material> Renderer::OwnCopy(size_t slot) {
    std::shared_ptr<Material>& m = materials_[slot];
    if (!m || ownsSlot_[slot]) return m;
    auto copy = std::make_shared<Material>(*m);
    copy->name = m->name + " (Instance)";
    m = std::move(copy);
    ownsSlot_[slot] = true;
    return m;
}

std::shared_ptr<Material> Renderer::material() { return materials_.empty() ? nullptr : OwnCopy(0); }

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
    return materials_;
}

void Renderer::OnEnable() {
    Enabled().push_back(this);
    ++enabledChanges;
}

void Renderer::OnDisable() {
    std::erase(Enabled(), this);
    ++enabledChanges;
    // RenderSystem resets the mark only on enabled renderers, so a disabled one would keep its
    // last value.
    visible_ = false;
}

const std::vector<Renderer*>& Renderer::allEnabled() { return Enabled(); }

uint64_t Renderer::enabledVersion() { return enabledChanges; }

}  // namespace render
