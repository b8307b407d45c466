#include "platform/render/RenderSystem.h"

#include <vector>

#include "platform/engine/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/Renderer.h"

namespace render {

void RenderSystem::Render() {
    std::vector<Frustum> views;
    for (const engine::Camera* camera : engine::Camera::allCameras()) views.push_back(Frustum::FromCamera(*camera));

    visibleRenderers_ = 0;
    for (Renderer* r : Renderer::allEnabled()) {
        const Bounds box = r->bounds();
        bool seen = false;
        for (const Frustum& view : views)
            if ((seen = view.Intersects(box))) break;
        r->visible_ = seen;
        visibleRenderers_ += seen ? 1 : 0;
    }
    if (!views.empty()) ++framesRendered_;
}

}  // namespace render
