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
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

namespace gl {

namespace {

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

const char* kFragment = R"(#version 330 core
in vec3 v_normal;
in vec2 v_uv;
uniform vec4 u_color;
uniform sampler2D u_texture;
uniform bool u_textured;
out vec4 o_color;
void main() {
    vec3 light = normalize(vec3(0.35, 0.85, -0.4));
    float lit = abs(dot(normalize(v_normal), light));
    vec4 albedo = u_textured ? texture(u_texture, v_uv) * u_color : u_color;
    o_color = vec4(albedo.rgb * (0.38 + 0.62 * lit), u_color.a);
})";

constexpr int kFloatsPerVertex = 8;

// Meshes carry no texture coordinates: a texture is projected onto the mesh along its thinnest
// side (a car's skin onto its flanks), spanning its box along the other two.
engine::Vector2 Projected(const render::Bounds& box, engine::Vector3 p) {
    const engine::Vector3 size = box.size(), lo = box.min();
    const float s[3] = {size.x, size.y, size.z}, q[3] = {p.x - lo.x, p.y - lo.y, p.z - lo.z};
    int thin = 0;
    for (int i = 1; i < 3; ++i)
        if (s[i] < s[thin]) thin = i;
    const int a = thin == 2 ? 0 : (thin == 0 ? 2 : 0), b = thin == 1 ? 2 : 1;
    return {s[a] > 0.0f ? q[a] / s[a] : 0.0f, s[b] > 0.0f ? q[b] / s[b] : 0.0f};
}

// Flat faces: each triangle gets its own three vertices with the face's normal.
std::vector<float> FlatVertices(const render::Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    std::vector<float> out;
    out.reserve(t.size() * kFloatsPerVertex);
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const engine::Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        const engine::Vector3 e1 = b - a, e2 = c - a;
        engine::Vector3 n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
        const float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        n = len > 0.0f ? n / len : engine::Vector3{0, 1, 0};
        for (const engine::Vector3& p : {a, b, c}) {
            const engine::Vector2 uv = Projected(mesh.bounds(), p);
            out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
        }
    }
    return out;
}

engine::Color ShownColor(const render::Renderer& r) {
    std::shared_ptr<render::Material> m = r.sharedMaterial();
    if (!m || !m->HasProperty(render::Material::kColor)) return {0.7f, 0.7f, 0.7f, 1.0f};
    engine::Color c = m->color();
    c.a = 1.0f;  // transparency is not drawn yet
    return c;
}

}  // namespace

MeshDrawer::MeshDrawer()
    : program_(kVertex, kFragment),
      uModel_(program_.Uniform("u_model")),
      uViewProjection_(program_.Uniform("u_viewProjection")),
      uColor_(program_.Uniform("u_color")),
      uTextured_(program_.Uniform("u_textured")),
      uUvTransform_(program_.Uniform("u_uvTransform")) {
    program_.Use();
    glUniform1i(program_.Uniform("u_texture"), 0);
}

MeshDrawer::~MeshDrawer() {
    for (auto& [key, u] : meshes_) {
        glDeleteBuffers(1, &u.vbo);
        glDeleteVertexArrays(1, &u.vao);
    }
}

const MeshDrawer::Upload& MeshDrawer::Uploaded(const std::shared_ptr<render::Mesh>& mesh) {
    Upload& u = meshes_[mesh.get()];
    if (!u.vao) {
        glGenVertexArrays(1, &u.vao);
        glGenBuffers(1, &u.vbo);
        glBindVertexArray(u.vao);
        glBindBuffer(GL_ARRAY_BUFFER, u.vbo);
        const GLsizei stride = kFloatsPerVertex * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    }
    if (u.source.lock() != mesh || u.version != mesh->version()) {
        const std::vector<float> data = FlatVertices(*mesh);
        glBindBuffer(GL_ARRAY_BUFFER, u.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
        u.vertexCount = static_cast<int>(data.size() / kFloatsPerVertex);
        u.version = mesh->version();
        u.source = mesh;
    }
    return u;
}

int MeshDrawer::DrawCameras(int width, int height) {
    std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    program_.Use();
    int calls = 0;
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    for (const engine::Camera* camera : cameras) {
        if (!camera->isActiveAndEnabled()) continue;
        glClear(GL_DEPTH_BUFFER_BIT);
        calls += DrawCamera(*camera, aspect);
    }
    if (++frame_ % 300 == 0) Prune();
    return calls;
}

int MeshDrawer::DrawCamera(const engine::Camera& camera, float aspect) {
    const CameraView view = CameraView::Of(camera, aspect);
    const Mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, viewProjection.data());
    int calls = 0;
    for (render::Renderer* r : render::Renderer::allEnabled()) {
        if (!dynamic_cast<render::MeshRenderer*>(r)) continue;
        const render::MeshFilter* filter = r->GetComponent<render::MeshFilter>();
        if (!filter || !filter->sharedMesh || filter->sharedMesh->triangles().empty()) continue;
        const Upload& u = Uploaded(filter->sharedMesh);
        const engine::Transform* t = r->transform();
        const Mat4 model = Mat4::TRS(t->position(), t->rotation(), t->lossyScale());
        glUniformMatrix4fv(uModel_, 1, GL_FALSE, model.data());
        const engine::Color c = ShownColor(*r);
        glUniform4f(uColor_, c.r, c.g, c.b, c.a);
        BindTexture(r->sharedMaterial().get());
        glBindVertexArray(u.vao);
        glDrawArrays(GL_TRIANGLES, 0, u.vertexCount);
        ++calls;
    }
    return calls;
}

void MeshDrawer::BindTexture(const render::Material* material) {
    auto texture = material ? std::dynamic_pointer_cast<render::Texture2D>(material->mainTexture()) : nullptr;
    glUniform1i(uTextured_, texture ? 1 : 0);
    if (!texture) return;
    const engine::Vector2 scale = material->mainTextureScale(), offset = material->mainTextureOffset();
    glUniform4f(uUvTransform_, scale.x, scale.y, offset.x, offset.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(texture));
}

void MeshDrawer::Prune() {
    textures_.Prune();
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteVertexArrays(1, &it->second.vao);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace gl
