#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Frustum.h"
#include "platform/render/RenderObserver.h"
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

// The renderers an unobserved pass looks at, in the order they were enabled: worked out again
// only when a renderer comes or goes or an object gains or loses a component, not every frame
// over every renderer of the scenery.
const std::vector<Renderer*>& RenderSystem::Watched() {
    const Versions now{Renderer::enabledVersion(), engine::GameObject::componentsVersion()};
    if (now == watchedAt_) return watched_;
    watchedAt_ = now;
    watched_.clear();
    for (Renderer* r : Renderer::allEnabled())
        if (r->gameObject()->componentCallbacks() & engine::kOnWillRenderObject) watched_.push_back(r);
    return watched_;
}

void RenderSystem::Render() {
    draws_.clear();
    // Only a whole pass marks renderers other than the watched ones.
    for (Renderer* r : lastWhole_ ? Renderer::allEnabled() : Watched()) r->visible_ = false;
    lastWhole_ = false;
    // A snapshot: a camera made while drawing (a mirror's first reflection camera) waits a frame.
    cameras_.assign(engine::Camera::allCameras().begin(), engine::Camera::allCameras().end());
    // By depth, ties in creation order. An insertion sort: a scene has a handful of cameras, and
    // std::stable_sort would take a buffer from the heap every frame.
    for (std::size_t i = 1; i < cameras_.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
            std::swap(cameras_[j], cameras_[j - 1]);
    for (engine::Camera* camera : cameras_)
        if (camera->isActiveAndEnabled()) camera->Render();
    const std::vector<Renderer*>& marked = lastWhole_ ? Renderer::allEnabled() : Watched();
    visibleRenderers_ =
        static_cast<int>(std::count_if(marked.begin(), marked.end(), [](const Renderer* r) { return r->visible_; }));
    if (!cameras_.empty()) ++framesRendered_;
}

void RenderSystem::Draw(engine::Camera& camera) {
    if (nesting_ >= kMaxNesting) return;
    auto* texture = dynamic_cast<RenderTexture*>(camera.targetTexture.get());
    const bool whole = RenderObserver::Reads(texture);
    std::vector<Renderer*>& seen = seen_[static_cast<size_t>(nesting_)];
    seen.clear();
    // Room for every enabled renderer, so that more of them coming into view grows nothing (an
    // unobserved pass sees only the few that must hear OnWillRenderObject).
    if (whole) seen.reserve(Renderer::allEnabled().size());
    lastWhole_ = lastWhole_ || whole;
    std::optional<Frustum> view;  // worked out only when some renderer is looked at
    // Unobserved, only the objects that must hear OnWillRenderObject for the game are looked at.
    for (Renderer* r : whole ? Renderer::allEnabled() : Watched()) {
        const int layer = r->gameObject()->layer();
        if (layer < 0 || layer > 31 || !(camera.cullingMask & (1u << layer))) continue;
        if (!view) view = Frustum::FromCamera(camera);
        if (!view->Intersects(r->bounds())) continue;
        r->visible_ = true;
        seen.push_back(r);
    }
    if (whole) {
        draws_.push_back({&camera, static_cast<int>(seen.size()), nesting_});
        if (texture) texture->MarkDrawn();
    }

    engine::Camera* outer = engine::Camera::current();
    engine::Camera::SetCurrent(&camera);
    ++nesting_;
    // By index: a nested draw may use the next level's list, never this one.
    for (size_t i = 0; i < seen.size(); ++i) AskObject(*seen[i], whole);
    --nesting_;
    engine::Camera::SetCurrent(outer);
}

void RenderSystem::AskObject(Renderer& renderer, bool observed) {
    engine::GameObject* object = renderer.gameObject();
    const auto& components = object->components();
    const uint32_t unasked = observed ? 0u : engine::kForThePictureOnly;
    for (size_t i = 0; i < components.size(); ++i) {
        engine::Component* c = components[i].get();
        const uint32_t callbacks = c->callbacks();
        if ((callbacks & engine::kOnWillRenderObject) && !(callbacks & unasked) && c->isActiveAndEnabled())
            c->OnWillRenderObject();
    }
}

}  // namespace render
