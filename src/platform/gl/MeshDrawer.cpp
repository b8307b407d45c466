/*
 * Draws the 3D scene of one frame. DrawCameras settles the sun and its shadows, fills the
 * reflection textures, then draws the enabled cameras into the scene target and resolves it.
 * DrawView handles one view, whether a camera's or a reflection's: it gathers the visible
 * renderers into an opaque and a transparent list, and DrawRenderer picks from each renderer the
 * sub-meshes that belong to the current pass. The light is set once and shared by these views, so
 * PrepareLight has to run before the first of them.
 */
#include "platform/gl/MeshDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/render/Environment.h"
#include "platform/render/Frustum.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

namespace gl {

namespace {

using engine::Vector3;

// The property a mirror's surface shows its reflection under.
constexpr const char* kReflectionTexture = "_ReflectionTex";
// Metres a mirror's reflection reaches.
constexpr float kReflectionReach = 60.0f;
// Without a sun in the scene: high in the south-west, behind a viewer looking north.
constexpr Vector3 kDefaultToSun{0.35f, 0.85f, -0.4f};

engine::Color ShownColor(const render::Material* m) {
    // A missing material or colour shows as grey with alpha 1, so it also counts as opaque in
    // IsTransparent.
    if (!m || !m->HasProperty(render::Material::kColor)) return {0.7f, 0.7f, 0.7f, 1.0f};
    return m->color();
}

// A material whose colour lets light through draws blended, after everything opaque.
bool IsTransparent(const render::Material* m) { return ShownColor(m).a < 1.0f; }

bool IsMirror(const render::Material* m) { return m && m->HasProperty(kReflectionTexture); }

// Interface and unlit shaders show their colour as it is.
bool IsLit(const render::Material* m) {
    if (!m || !m->shader()) return true;
    const std::string& shader = m->shader()->name();
    // rfind with position 0 matches only at the start, so a name with "UI/" further in stays lit.
    return shader.rfind("Unlit/", 0) != 0 && shader.rfind("UI/", 0) != 0;
}

float Property(const render::Material* m, std::string_view name, float fallback) {
    return m && m->HasProperty(name) ? m->GetFloat(name) : fallback;
}

const render::Material* MaterialOf(const render::Renderer& r, size_t subMesh) {
    const auto& materials = r.sharedMaterials();
    if (materials.empty()) return nullptr;
    // Sub-meshes beyond the list share the last material: with 2 materials, sub-mesh 3 takes
    // min(3, 1) = 1.
    return materials[std::min(subMesh, materials.size() - 1)].get();
}

bool AnyTransparent(const render::Renderer& r) {
    for (const auto& m : r.sharedMaterials())
        if (IsTransparent(m.get())) return true;
    return false;
}

float SquaredDistance(Vector3 a, Vector3 b) {
    // Enough for sorting, as squares keep the order of distances; NearestDistance takes the root
    // because it is compared with metres.
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// How far the eye is from the nearest point of a box (0 inside it).
float NearestDistance(const render::Bounds& box, Vector3 eye) {
    const Vector3 lo = box.min(), hi = box.max();
    // Clamping the eye to the box gives its nearest point: for a box from -1 to 1 on x and an eye
    // at x = 4, level with it on the other axes, that is x = 1, 3 away.
    const Vector3 nearest{std::clamp(eye.x, lo.x, hi.x), std::clamp(eye.y, lo.y, hi.y), std::clamp(eye.z, lo.z, hi.z)};
    return std::sqrt(SquaredDistance(nearest, eye));
}

// How far a view draws: no further than the fog hides everything, and a mirror's reflection
// (a small picture of what lies behind) only what is near.
float Reach(bool reflection) {
    const render::Environment::Values& env = render::Environment::Current();
    const float fogged = env.fog ? env.fogEnd : std::numeric_limits<float>::max();
    return reflection ? std::min(fogged, kReflectionReach) : fogged;
}

const render::MeshFilter* FilterOf(const render::Renderer& r) {
    // Null means nothing to draw: another kind of renderer, no filter, no mesh or a mesh without
    // triangles. Callers test for it before they use the mesh.
    if (!dynamic_cast<const render::MeshRenderer*>(&r)) return nullptr;
    const render::MeshFilter* filter = r.GetComponent<render::MeshFilter>();
    return filter && filter->sharedMesh && !filter->sharedMesh->triangles().empty() ? filter : nullptr;
}

// The camera the sun's shadow map is fitted round: the main one, else the first that draws.
const engine::Camera* EyeOf(const std::vector<engine::Camera*>& cameras) {
    const engine::Camera* main = engine::Camera::main();
    if (main && main->isActiveAndEnabled()) return main;
    for (const engine::Camera* c : cameras)
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace

MeshDrawer::MeshDrawer() = default;

MeshDrawer::~MeshDrawer() = default;

int MeshDrawer::DrawCameras(int width, int height, const AfterCamera& afterCamera) {
    std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
    vertices_ = 0;
    // Comes before the reflections, since they are lit and shadowed by the same sun. With no
    // active camera EyeOf gives null and the frame goes without a shadow map.
    PrepareLight(EyeOf(cameras));
    int calls = shadowMapCalls_;
    DrawReflections();

    // Bound only now, because the shadow map and the reflections have drawn into framebuffers of
    // their own.
    target_.Begin(width, height, engine::QualitySettings::antiAliasing());
    const engine::Color horizon = render::Environment::Current().skyHorizon;
    glClearColor(horizon.r, horizon.g, horizon.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    for (const engine::Camera* camera : cameras) {
        if (!camera->isActiveAndEnabled()) continue;
        // Colour stays, depth goes: a later camera covers what earlier ones drew, however near
        // that was.
        glClear(GL_DEPTH_BUFFER_BIT);
        const View view{CameraView::Of(*camera, aspect),
                        camera->transform()->position(),
                        camera->cullingMask,
                        false,
                        static_cast<float>(width),
                        static_cast<float>(height),
                        camera->clearFlags == engine::CameraClearFlags::Skybox};
        calls += DrawView(view);
        // Runs while the scene target is still bound and before the next camera clears depth, so
        // what it draws can be hidden by this camera's meshes and is resolved with them.
        if (afterCamera) afterCamera(view.matrices.projection * view.matrices.view, camera->cullingMask);
    }
    target_.Resolve();
    // The caches are swept every 300th frame, about every five seconds at 60 frames a second.
    if (++frame_ % 300 == 0) Prune();
    return calls;
}

void MeshDrawer::PrepareLight(const engine::Camera* eye) {
    const render::Environment::Values& env = render::Environment::Current();
    const render::Light* light = render::Light::sun();
    LitProgram::Sun sun{kDefaultToSun.normalized(), engine::Color::white()};
    if (light) {
        // The light's direction points away from the sun, while the shader input wants the way
        // towards it.
        sun.toSun = -light->direction();
        const float i = light->intensity;
        sun.color = {light->color.r * i, light->color.g * i, light->color.b * i, 1.0f};
    }
    const engine::QualitySettings::Shadows quality = engine::QualitySettings::shadows();
    // A scene without a light still gets shadows, cast by the default sun. A resolution of 0 in
    // the quality settings turns the map off.
    const bool wanted = (!light || light->shadows != render::Light::Shadows::None) && quality.resolution > 0 && eye;
    LitProgram::Shadows shadows;
    shadowMapCalls_ = 0;
    shadowMapped_ = wanted;
    if (wanted) {
        Vector3 forward = eye->transform()->rotation() * Vector3::forward();
        forward.y = 0.0f;
        // Only the heading matters for the fit. An eye looking straight down has almost nothing
        // left once y is dropped, and normalizing that would give a meaningless direction, so
        // world forward is used.
        forward = forward.magnitude() > 1e-3f ? forward.normalized() : Vector3::forward();
        shadowMap_.Fit(sun.toSun, eye->transform()->position(), forward, quality.distance, quality.resolution);
        casters_.clear();
        // Sees depends on the Fit above. Transparent renderers and mirrors cast nothing, and one
        // transparent material is enough to leave the whole renderer out.
        for (const render::Renderer* r : render::Renderer::allEnabled())
            if (r->castShadows && FilterOf(*r) && !AnyTransparent(*r) && !IsMirror(r->sharedMaterial().get()) &&
                shadowMap_.Sees(r->bounds()))
                casters_.push_back(r);
        shadowMapCalls_ = shadowMap_.Render(casters_, meshes_);
        shadowMap_.Bind(LitProgram::kShadowUnit);
        // The last value follows the size of a texel on the ground: texels of 0.04 m give 0.06 m.
        shadows = {true,
                   quality.soft && (!light || light->shadows == render::Light::Shadows::Soft),
                   shadowMap_.worldToMap(),
                   shadowMap_.texel(),
                   quality.distance,
                   shadowMap_.texelMetres() * 1.5f};
    } else {
        // Gathered once here, then drawn in each view of the frame by DrawView, which checks
        // shadowMapped_.
        blobs_.Gather();
    }
    lit_.SetLight({env.skyTop, env.skyHorizon, env.ground, env.ambientIntensity, env.fog, env.fogStart, env.fogEnd},
                  sun, shadows);
}

void MeshDrawer::UseState() {
    // Each view sets this state in full, so nothing an afterCamera callback left in these switches
    // reaches the meshes. With culling off, both sides of a triangle draw and winding does not
    // matter.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    lit_.Select({});
}

void MeshDrawer::DrawReflections() {
    const render::RenderSystem* step = render::RenderSystem::Find();
    if (!step) return;
    for (const auto& draw : step->draws()) {
        // Draws with nesting 0 are passed over here; the others need a camera whose target is a
        // created render texture.
        if (draw.nesting == 0 || !draw.camera) continue;
        auto target = std::dynamic_pointer_cast<render::RenderTexture>(draw.camera->targetTexture);
        if (!target || !target->IsCreated()) continue;
        // Binding also sets the viewport to the texture's size. BindReflection later finds the
        // picture through the same render texture, so this must come before the mirrors are drawn.
        reflections_.Bind(target);
        const bool solid = draw.camera->clearFlags == engine::CameraClearFlags::SolidColor;
        const engine::Color sky = solid ? draw.camera->backgroundColor : render::Environment::Current().skyHorizon;
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // A solid background suppresses the sky, which would otherwise paint over the colour just
        // cleared.
        DrawView({CameraView::OwnMatrices(*draw.camera), draw.camera->transform()->position(), draw.camera->cullingMask,
                  true, static_cast<float>(target->width()), static_cast<float>(target->height()), !solid});
    }
}

int MeshDrawer::DrawView(const View& view) {
    UseState();
    const Mat4 viewProjection = view.matrices.projection * view.matrices.view;
    lit_.SetView(viewProjection, view.eye, view.width, view.height);
    const render::Frustum frustum = render::Frustum::FromMatrix(viewProjection.ToEngine());
    opaque_.clear();
    transparent_.clear();
    const float reach = Reach(view.reflection);
    for (render::Renderer* r : render::Renderer::allEnabled()) {
        if (!Drawn(*r, view) || !frustum.Intersects(r->bounds())) continue;
        // Reach is measured to the nearest point of the box and sorting to its centre. A wide
        // ground under the eye is 0 away and so never dropped, though its centre may lie 90 m off.
        // A drawDistance of 0 sets no limit of its own.
        const float nearest = NearestDistance(r->bounds(), view.eye);
        if (nearest > reach || (r->drawDistance > 0.0f && nearest > r->drawDistance)) continue;
        const float distance = SquaredDistance(r->bounds().center, view.eye);
        // A renderer with both kinds of material stands in both lists; DrawRenderer leaves out the
        // sub-meshes of the other pass, so none is drawn in both.
        opaque_.push_back({r, distance});
        if (AnyTransparent(*r)) transparent_.push_back({r, distance});
    }
    // Nearest first, so what lies behind fails the depth test before it is shaded (the ground,
    // whose middle is far off, goes down last and is shaded only where it shows).
    std::sort(opaque_.begin(), opaque_.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
    int calls = 0;
    for (const Near& n : opaque_) calls += DrawRenderer(*n.renderer, Pass::Opaque);
    // After the opaque meshes and before the transparent ones, so glass blends over the sky too.
    if (view.sky) {
        const render::Environment::Values& env = render::Environment::Current();
        sky_.Draw(view.matrices.view, view.matrices.projection, env.skyTop, env.skyHorizon, env.ground);
        ++calls;
    }
    if (!shadowMapped_) {
        if (const int blobCalls = blobs_.Draw(viewProjection)) calls += blobCalls;
    }
    if (transparent_.empty()) return calls;
    // Back to front, each blended over what lies behind it.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const Far& a, const Far& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    // Colour mixes by alpha: 0.8 at alpha 0.25 over 0.4 gives 0.2 + 0.3 = 0.5. Alpha has its own
    // factors so that an opaque picture stays opaque: 0.25 + 1 x 0.75 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The colour pass meets the very depth its own depth pass wrote; with GL_LESS it would fail
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    for (const Far& f : transparent_) {
        // Its depth first, so only its nearest surface blends (a glass box's back faces do not
        // darken its front, whatever the mesh's winding).
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // Needed for each renderer, as the one before left depth writes off.
        glDepthMask(GL_TRUE);
        calls += DrawRenderer(*f.renderer, Pass::Transparent);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_FALSE);
        // The second draw counts as well: a glass box of 12 triangles in one sub-mesh adds 2 calls
        // and 72 corners.
        calls += DrawRenderer(*f.renderer, Pass::Transparent);
    }
    // glClear obeys the depth mask, so with writes left off the next camera's depth clear would do
    // nothing.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    return calls;
}

bool MeshDrawer::Drawn(const render::Renderer& r, const View& view) const {
    if (!FilterOf(r)) return false;
    const int layer = r.gameObject()->layer();
    // The range check comes first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined. Layer 3 tests bit 8 of the mask.
    if (layer < 0 || layer > 31 || !(view.cullingMask & (1u << layer))) return false;
    // A mirror drawn inside its own reflection would read the texture being drawn into.
    return !(view.reflection && IsMirror(r.sharedMaterial().get()));
}

int MeshDrawer::DrawRenderer(const render::Renderer& r, Pass pass) {
    // FilterOf is not checked here: callers pass only renderers that went through Drawn. Get
    // uploads the mesh if it is new or has changed.
    const MeshCache::Gpu& gpu = meshes_.Get(FilterOf(r)->sharedMesh);
    const engine::Transform* t = r.transform();
    lit_.SetObject(Mat4::TRS(t->position(), t->rotation(), t->lossyScale()),
                   Mat4::NormalMatrix(t->rotation(), t->lossyScale()));
    int calls = 0;
    for (size_t s = 0; s < gpu.subMeshes.size(); ++s) {
        const render::Material* material = MaterialOf(r, s);
        // For a car with a painted body and a glass sub-mesh, the opaque pass draws the body and
        // the transparent pass the glass.
        if (gpu.subMeshes[s].count == 0 || IsTransparent(material) != (pass == Pass::Transparent)) continue;
        BindSurface(material, r.receiveShadows, gpu.colored);
        gpu.vertices->DrawRange(gpu.subMeshes[s].start, gpu.subMeshes[s].count);
        vertices_ += static_cast<long>(gpu.subMeshes[s].count);
        ++calls;
    }
    return calls;
}

void MeshDrawer::Prepare(const render::Renderer& r) {
    const render::MeshFilter* filter = FilterOf(r);
    if (!filter) return;
    // Called for its effect on the cache; the later draw finds the same entry and skips the upload
    // while the version is unchanged.
    meshes_.Get(filter->sharedMesh);
    for (const auto& material : r.sharedMaterials())
        if (auto texture = material ? std::dynamic_pointer_cast<render::Texture2D>(material->mainTexture()) : nullptr)
            textures_.Get(texture);
}

void MeshDrawer::BindSurface(const render::Material* material, bool receivesShadows, bool colored) {
    // A mirror whose reflection has not been drawn falls through and shows as an ordinary
    // material.
    if (IsMirror(material) && BindReflection(material)) {
        lit_.Select({.lit = false, .screenSpace = true});
        lit_.SetSurface({engine::Color::white(), 0.0f, 0.0f, engine::Color::black()});
        return;
    }
    auto texture = material ? std::dynamic_pointer_cast<render::Texture2D>(material->mainTexture()) : nullptr;
    const float metallic = Property(material, "_Metallic", 0.0f), smoothness = Property(material, "_Glossiness", 0.5f);
    const bool lit = IsLit(material);
    // Unlit surfaces ask for neither gloss nor shadows, and a renderer that receives no shadows
    // gets 0 even when the frame has a shadow map.
    lit_.Select({.lit = lit,
                 .textured = texture != nullptr,
                 .glossy = lit && LitProgram::Glossy(metallic, smoothness),
                 .shadows = lit && receivesShadows ? lit_.frameShadows() : 0,
                 .colored = colored});
    lit_.SetSurface({ShownColor(material), metallic, smoothness,
                     material && material->HasProperty("_EmissionColor") ? material->GetColor("_EmissionColor")
                                                                         : engine::Color::black()});
    // Past this point the material cannot be null, since the texture came from it.
    if (!texture) return;
    const engine::Vector2 scale = material->mainTextureScale(), offset = material->mainTextureOffset();
    lit_.SetUvTransform(scale.x, scale.y, offset.x, offset.y);
    // glBindTexture acts on the active unit, which other code may have changed, so unit 0 is
    // chosen first.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(texture));
}

bool MeshDrawer::BindReflection(const render::Material* material) {
    auto texture = std::dynamic_pointer_cast<render::RenderTexture>(material->GetTexture(kReflectionTexture));
    const unsigned color = texture ? reflections_.ColorOf(texture.get()) : 0;
    // 0 covers both a property that holds no render texture and one nothing was drawn into; the
    // caller then picks another surface.
    if (!color) return false;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color);
    return true;
}

void MeshDrawer::Prune() {
    // Runs after the frame's last draw, when no reference handed out by meshes_.Get is still in
    // use.
    textures_.Prune();
    reflections_.Prune();
    meshes_.Prune();
}

}  // namespace gl
