#include "platform/render/BlobShadow.h"

#include <algorithm>

#include "platform/render/Renderer.h"

namespace render {

namespace {
std::vector<BlobShadow*>& Enabled() {
    static std::vector<BlobShadow*> shadows;
    return shadows;
}
}  // namespace

bool BlobShadow::GroundHeight(float& height) const {
    bool found = false;
    for (const Renderer* r : GetComponentsInChildren<Renderer>()) {
        if (!r->enabled()) continue;
        const float bottom = r->bounds().min().y;
        height = found ? std::min(height, bottom) : bottom;
        found = true;
    }
    return found;
}

const std::vector<BlobShadow*>& BlobShadow::allEnabled() { return Enabled(); }

void BlobShadow::OnEnable() { Enabled().push_back(this); }

void BlobShadow::OnDisable() { std::erase(Enabled(), this); }

}  // namespace render
