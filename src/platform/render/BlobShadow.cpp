/*
 * Keeps a list of the enabled shadows and works out the ground height under each from its
 * renderers. The drop from origin to lowest bottom is measured once, then applied to the current
 * origin.
 */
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

bool BlobShadow::GroundHeight(float& height) {
    const float origin = transform()->position().y;
    if (!measured_) {
        bool found = false;
        float lowest = 0.0f;
        for (const Renderer* r : GetComponentsInChildren<Renderer>()) {
            if (!r->enabled()) continue;
            const float bottom = r->bounds().min().y;
            lowest = found ? std::min(lowest, bottom) : bottom;
            found = true;
        }
        // Nothing is stored here, so the next call measures again.
        if (!found) return false;
        // Origin 5 and lowest bottom 4.5 give 0.5; with the origin later at 7, the height is 6.5.
        drop_ = origin - lowest;
        measured_ = true;
    }
    height = origin - drop_;
    return true;
}

const std::vector<BlobShadow*>& BlobShadow::allEnabled() { return Enabled(); }

void BlobShadow::OnEnable() { Enabled().push_back(this); }

void BlobShadow::OnDisable() { std::erase(Enabled(), this); }

}  // namespace render
