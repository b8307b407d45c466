#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Frustum.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"

namespace render {

namespace {
RenderSystem* cached = nullptr;
constexpr int kMaxNesting = 8;  // a reflection of a reflection of ... ends here whatever the scene does
}  // namespace

// Every level's list exists from the start: a nested draw must never move the outer one's.
RenderSystem::RenderSystem() : seen_(kMaxNesting) {
    engine::Camera::SetRenderFunction([this](engine::Camera& camera) { Draw(camera); });
}

RenderSystem::~RenderSystem() {
    engine::Camera::SetRenderFunction(nullptr);
    if (cached == this) cached = nullptr;
}

RenderSystem& RenderSystem::Get() {
    if (cached) return *cached;
    engine::Engine& e = engine::Engine::Current();
    if (RenderSystem* existing = e.GetSystem<RenderSystem>()) return *(cached = existing);
    auto owned = std::make_unique<RenderSystem>();
    cached = owned.get();
    e.AddSystem(std::move(owned));
    return *cached;
}

RenderSystem* RenderSystem::Find() {
    if (cached) return cached;
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? (cached = e->GetSystem<RenderSystem>()) : nullptr;
}

void RenderSystem::Render() {
    draws_.clear();
    for (Renderer* r : Renderer::allEnabled()) r->visible_ = false;
    // A snapshot: a camera made while drawing (a mirror's first reflection camera) waits a frame.
    cameras_.assign(engine::Camera::allCameras().begin(), engine::Camera::allCameras().end());
    // By depth, ties in creation order. An insertion sort: a scene has a handful of cameras, and
    // std::stable_sort would take a buffer from the heap every frame.
    for (std::size_t i = 1; i < cameras_.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
            std::swap(cameras_[j], cameras_[j - 1]);
    for (engine::Camera* camera : cameras_)
        if (camera->isActiveAndEnabled()) camera->Render();
    visibleRenderers_ = static_cast<int>(std::count_if(Renderer::allEnabled().begin(), Renderer::allEnabled().end(),
                                                       [](const Renderer* r) { return r->visible_; }));
    if (!cameras_.empty()) ++framesRendered_;
}

void RenderSystem::Draw(engine::Camera& camera) {
    if (nesting_ >= kMaxNesting) return;
    std::vector<Renderer*>& seen = seen_[static_cast<size_t>(nesting_)];
    seen.clear();
    // Room for every enabled renderer, so that more of them coming into view grows nothing.
    seen.reserve(Renderer::allEnabled().size());
    const Frustum view = Frustum::FromCamera(camera);
    for (Renderer* r : Renderer::allEnabled()) {
        const int layer = r->gameObject()->layer();
        if (layer < 0 || layer > 31 || !(camera.cullingMask & (1u << layer))) continue;
        if (!view.Intersects(r->bounds())) continue;
        r->visible_ = true;
        seen.push_back(r);
    }
    draws_.push_back({&camera, static_cast<int>(seen.size()), nesting_});
    if (auto* texture = dynamic_cast<RenderTexture*>(camera.targetTexture.get())) texture->MarkDrawn();

    engine::Camera* outer = engine::Camera::current();
    engine::Camera::SetCurrent(&camera);
    ++nesting_;
    // By index: a nested draw may use the next level's list, never this one.
    for (size_t i = 0; i < seen.size(); ++i) AskObject(*seen[i]);
    --nesting_;
    engine::Camera::SetCurrent(outer);
}

void RenderSystem::AskObject(Renderer& renderer) {
    engine::GameObject* object = renderer.gameObject();
    const auto& components = object->components();
    for (size_t i = 0; i < components.size(); ++i) {
        engine::Component* c = components[i].get();
        if ((c->callbacks() & engine::kOnWillRenderObject) && c->isActiveAndEnabled()) c->OnWillRenderObject();
    }
}

}  // namespace render
