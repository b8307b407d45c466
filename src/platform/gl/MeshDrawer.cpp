/*
 * Draws the scene's mesh renderers for the enabled cameras, in order of camera depth. DrawCameras
 * first renders the reflection textures, since mirror surfaces sample them, then calls DrawView
 * per camera. DrawView draws opaque meshes, then shadows, then transparent meshes from far to
 * near, with Drawn choosing the renderers and DrawRenderer setting their uniforms. Vertex data,
 * textures and reflection targets are cached between frames, and Prune clears out stale entries.
 * The code relies on GL state set by UseState, so a step that changes more has to put it back.
 */
#include "platform/gl/MeshDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/gl/CameraView.h"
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

// u_uvTransform holds the texture scale in xy and its offset in zw. The normal may leave here at
// any length, because the fragment shader normalises it.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform vec4 u_uvTransform;
out vec3 v_normal;
out vec2 v_uv;
void main() {
    v_normal = mat3(u_model) * a_normal;
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
    gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0);
})";

// The absolute value lights both sides of a face alike, so winding does not matter; brightness
// runs from 0.38 to 1. In screen space the texture is looked up by the pixel's place in the
// viewport, which lays a reflection over the mirror as the camera sees it.
const char* kFragment = R"(#version 330 core
in vec3 v_normal;
in vec2 v_uv;
uniform vec4 u_color;
uniform sampler2D u_texture;
uniform bool u_textured;
uniform bool u_screenSpace;
uniform vec2 u_viewport;
out vec4 o_color;
void main() {
    vec3 light = normalize(vec3(0.35, 0.85, -0.4));
    float lit = abs(dot(normalize(v_normal), light));
    vec2 uv = u_screenSpace ? gl_FragCoord.xy / u_viewport : v_uv;
    vec4 albedo = u_textured ? texture(u_texture, uv) * u_color : u_color;
    o_color = vec4(albedo.rgb * (0.38 + 0.62 * lit), albedo.a);
})";

// Position 3, normal 3, texture coordinates 2; this must agree with FlatVertices, the attribute
// sizes in Uploaded and the shader's locations.
constexpr int kFloatsPerVertex = 8;
// The sky where nothing is drawn, in every view.
constexpr engine::Color kSky{0.55f, 0.72f, 0.9f, 1.0f};
// The property a mirror's surface shows its reflection under.
constexpr const char* kReflectionTexture = "_ReflectionTex";

// Meshes carry no texture coordinates: a texture is projected onto the mesh along its thinnest
// side (a car's skin onto its flanks), spanning its box along the other two.
engine::Vector2 Projected(const render::Bounds& box, engine::Vector3 p) {
    const engine::Vector3 size = box.size(), lo = box.min();
    const float s[3] = {size.x, size.y, size.z}, q[3] = {p.x - lo.x, p.y - lo.y, p.z - lo.z};
    int thin = 0;
    for (int i = 1; i < 3; ++i)
        if (s[i] < s[thin]) thin = i;
    // Picks the two axes other than the thin one: thin x gives (z, y), thin y (x, z), thin z (x,
    // y). In a box of size (2, 3, 4), a point 1.5 up and 1 along z gets (1 / 4, 1.5 / 3) = (0.25,
    // 0.5).
    const int a = thin == 2 ? 0 : (thin == 0 ? 2 : 0), b = thin == 1 ? 2 : 1;
    // A flat box has no extent to divide by, so that coordinate becomes 0.
    return {s[a] > 0.0f ? q[a] / s[a] : 0.0f, s[b] > 0.0f ? q[b] / s[b] : 0.0f};
}

// Flat faces: each triangle gets its own three vertices with the face's normal.
std::vector<float> FlatVertices(const render::Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    std::vector<float> out;
    out.reserve(t.size() * kFloatsPerVertex);
    // Stops before an incomplete last triangle.
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const engine::Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        const engine::Vector3 e1 = b - a, e2 = c - a;
        engine::Vector3 n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
        const float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // A triangle without area has no direction of its own and takes up, which keeps NaN out of
        // the lighting.
        n = len > 0.0f ? n / len : engine::Vector3{0, 1, 0};
        for (const engine::Vector3& p : {a, b, c}) {
            const engine::Vector2 uv = Projected(mesh.bounds(), p);
            out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
        }
    }
    return out;
}

// The fallback grey has alpha 1, so a renderer without a material or colour property counts as
// opaque.
engine::Color ShownColor(const render::Material* m) {
    if (!m || !m->HasProperty(render::Material::kColor)) return {0.7f, 0.7f, 0.7f, 1.0f};
    return m->color();
}

// A material whose colour lets light through draws blended, after everything opaque.
bool IsTransparent(const render::Material* m) { return ShownColor(m).a < 1.0f; }

// The root is left out because sorting needs only the order, which squaring keeps.
float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

MeshDrawer::MeshDrawer()
    : program_(kVertex, kFragment),
      uModel_(program_.Uniform("u_model")),
      uViewProjection_(program_.Uniform("u_viewProjection")),
      uColor_(program_.Uniform("u_color")),
      uTextured_(program_.Uniform("u_textured")),
      uUvTransform_(program_.Uniform("u_uvTransform")),
      uScreenSpace_(program_.Uniform("u_screenSpace")),
      uViewport_(program_.Uniform("u_viewport")) {
    // glUniform calls act on the program in use, so this comes before the sampler is tied to
    // texture unit 0, the unit the bind methods below use.
    program_.Use();
    glUniform1i(program_.Uniform("u_texture"), 0);
}

MeshDrawer::~MeshDrawer() = default;

// Entries are keyed by address, which a new mesh can reuse after an old one is destroyed. The weak
// pointer tells the two apart, and the version catches edits to the same mesh. A fresh entry has
// an empty source, so it is always filled.
const MeshDrawer::Upload& MeshDrawer::Uploaded(const std::shared_ptr<render::Mesh>& mesh) {
    Upload& u = meshes_[mesh.get()];
    // Position, flat normal, texture coordinates.
    if (!u.vertices) u.vertices = std::make_unique<VertexArray>(std::initializer_list<int>{3, 3, 2});
    if (u.source.lock() != mesh || u.version != mesh->version()) {
        u.vertices->Upload(FlatVertices(*mesh), false);
        u.version = mesh->version();
        u.source = mesh;
    }
    return u;
}

// What DrawView needs to know about one viewpoint, whether a camera or a reflection.
struct MeshDrawer::View {
    CameraView matrices;
    engine::Vector3 eye;  // where distances to transparent things are measured from
    uint32_t cullingMask = 0xFFFFFFFFu;
    bool reflection = false;  // no mirror surface is drawn inside a reflection
};

// Returns the draw calls made for the cameras, shadows included; those spent on reflections and in
// afterCamera are not counted.
int MeshDrawer::DrawCameras(int width, int height, const AfterCamera& afterCamera) {
    std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    // Lower depth draws first, and the stable sort keeps cameras of equal depth in their listed
    // order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
    UseState();
    shadows_.Gather();
    DrawReflections(width, height);
    // Set after the reflections, which put their own target sizes into this uniform.
    glUniform2f(uViewport_, static_cast<float>(width), static_cast<float>(height));
    int calls = 0;
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    for (const engine::Camera* camera : cameras) {
        if (!camera->isActiveAndEnabled()) continue;
        // Colour is kept, so a later camera draws over the earlier picture without being hidden by
        // its depths.
        glClear(GL_DEPTH_BUFFER_BIT);
        // Repeated per camera because the previous one's afterCamera callback may have left other
        // state behind.
        UseState();
        const View view{CameraView::Of(*camera, aspect), camera->transform()->position(), camera->cullingMask, false};
        calls += DrawView(view);
        if (afterCamera) afterCamera(view.matrices.projection * view.matrices.view, camera->cullingMask);
    }
    if (++frame_ % 300 == 0) Prune();
    return calls;
}

// Depth testing and writing on, blending off, both sides of faces drawn. The depth function and
// colour mask are not set here, so DrawView restores them itself.
void MeshDrawer::UseState() {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    program_.Use();
}


void MeshDrawer::DrawReflections(int width, int height) {
    const render::RenderSystem* step = render::RenderSystem::Find();
    if (!step) return;
    bool drew = false;
    for (const auto& draw : step->draws()) {
        // Nested draws are the ones wanted here; those at nesting 0 are left out.
        if (draw.nesting == 0 || !draw.camera) continue;
        auto target = std::dynamic_pointer_cast<render::RenderTexture>(draw.camera->targetTexture);
        if (!target || !target->IsCreated()) continue;
        reflections_.Bind(target);
        const engine::Color sky = draw.camera->clearFlags == engine::CameraClearFlags::SolidColor
                                      ? draw.camera->backgroundColor
                                      : kSky;
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUniform2f(uViewport_, static_cast<float>(target->width()), static_cast<float>(target->height()));
        // The last value marks the view as a reflection, which makes Drawn leave out mirror
        // surfaces.
        DrawView({CameraView::OwnMatrices(*draw.camera), draw.camera->transform()->position(),
                  draw.camera->cullingMask, true});
        drew = true;
    }
    // The window's framebuffer and viewport need restoring only if a target was bound.
    if (!drew) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

int MeshDrawer::DrawView(const View& view) {
    const Mat4 viewProjection = view.matrices.projection * view.matrices.view;
    glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, viewProjection.data());
    int calls = 0;
    struct Far {
        const render::Renderer* renderer;
        float distance;
    };
    std::vector<Far> transparent;
    for (render::Renderer* r : render::Renderer::allEnabled()) {
        if (!Drawn(*r, view)) continue;
        // Transparent renderers wait until the opaque ones and the shadows are in the picture they
        // blend with.
        if (IsTransparent(r->sharedMaterial().get()))
            transparent.push_back({r, SquaredDistance(r->bounds().center, view.eye)});
        else
            calls += DrawRenderer(*r);
    }
    if (const int shadowCalls = shadows_.Draw(viewProjection)) {
        calls += shadowCalls;
        // The uniforms set from here on belong to the mesh program, so it must be current again
        // after shadows were drawn.
        program_.Use();
    }
    if (transparent.empty()) return calls;
    // Back to front, each blended over what lies behind it.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Far& a, const Far& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    // The separate alpha factors keep an opaque target opaque: source alpha 0.3 over 1 gives 0.3 +
    // 1 * 0.7 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The colour pass meets the very depths its depth pass wrote; with GL_LESS those equal values
    // would be rejected.
    glDepthFunc(GL_LEQUAL);
    for (const Far& f : transparent) {
        // Its depth first, so only its nearest surface blends (a glass box's back faces do not
        // darken its front, whatever the mesh's winding).
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_TRUE);
        calls += DrawRenderer(*f.renderer);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // The depth is already in place, so the colour pass only tests against it. Each
        // transparent renderer thus counts as two calls.
        glDepthMask(GL_FALSE);
        calls += DrawRenderer(*f.renderer);
    }
    // Back to the opaque settings, since the next view starts from them and UseState does not
    // reset the depth function.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    return calls;
}

// Decides whether a renderer appears in a view, and guarantees the filter and non-empty mesh that
// DrawRenderer uses without checking.
bool MeshDrawer::Drawn(const render::Renderer& r, const View& view) const {
    if (!dynamic_cast<const render::MeshRenderer*>(&r)) return false;
    const int layer = r.gameObject()->layer();
    // Layer 5 is tested against bit 1 << 5 = 32. The range check comes first because shifting a
    // 32-bit value by a negative count or by 32 or more is undefined.
    if (layer < 0 || layer > 31 || !(view.cullingMask & (1u << layer))) return false;
    const render::Material* material = r.sharedMaterial().get();
    // A mirror would otherwise sample a reflection texture while reflections are still being
    // drawn.
    if (view.reflection && material && material->HasProperty(kReflectionTexture)) return false;
    const render::MeshFilter* filter = r.GetComponent<render::MeshFilter>();
    return filter && filter->sharedMesh && !filter->sharedMesh->triangles().empty();
}

int MeshDrawer::DrawRenderer(const render::Renderer& r) {
    const render::Material* material = r.sharedMaterial().get();
    const Upload& u = Uploaded(r.GetComponent<render::MeshFilter>()->sharedMesh);
    const engine::Transform* t = r.transform();
    const Mat4 model = Mat4::TRS(t->position(), t->rotation(), t->lossyScale());
    glUniformMatrix4fv(uModel_, 1, GL_FALSE, model.data());
    const bool mirror = material && material->HasProperty(kReflectionTexture);
    // Without a usable reflection the mirror is drawn like any other surface, with its colour and
    // main texture. White leaves a bound reflection untinted.
    if (mirror && BindReflection(material)) {
        glUniform4f(uColor_, 1.0f, 1.0f, 1.0f, 1.0f);
    } else {
        const engine::Color c = ShownColor(material);
        glUniform4f(uColor_, c.r, c.g, c.b, c.a);
        BindTexture(material);
    }
    u.vertices->Draw();
    return 1;
}

bool MeshDrawer::BindReflection(const render::Material* material) {
    auto texture = std::dynamic_pointer_cast<render::RenderTexture>(material->GetTexture(kReflectionTexture));
    const unsigned color = texture ? reflections_.ColorOf(texture.get()) : 0;
    // Returns before touching a uniform, so the caller can fall back to BindTexture. Otherwise the
    // texture transform needs no update, as screen-space lookup ignores it.
    if (!color) return false;
    glUniform1i(uTextured_, 1);
    glUniform1i(uScreenSpace_, 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color);
    return true;
}

void MeshDrawer::BindTexture(const render::Material* material) {
    // Uniforms keep their values between draws, so the switch a mirror turned on is turned off
    // here.
    glUniform1i(uScreenSpace_, 0);
    // A missing texture or one that is not a Texture2D gives null, and the surface shows its plain
    // colour.
    auto texture = material ? std::dynamic_pointer_cast<render::Texture2D>(material->mainTexture()) : nullptr;
    glUniform1i(uTextured_, texture ? 1 : 0);
    if (!texture) return;
    const engine::Vector2 scale = material->mainTextureScale(), offset = material->mainTextureOffset();
    // With scale 2 and offset 0.5, a coordinate of 0.25 becomes 1.
    glUniform4f(uUvTransform_, scale.x, scale.y, offset.x, offset.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(texture));
}

// Drops cached vertex data whose mesh no longer exists; DrawCameras runs this once in 300 frames.
// A live mesh stays cached even if it is not being drawn.
void MeshDrawer::Prune() {
    textures_.Prune();
    reflections_.Prune();
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace gl
