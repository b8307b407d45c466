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

namespace gl {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
out vec3 v_normal;
void main() {
    v_normal = mat3(u_model) * a_normal;
    gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0);
})";

const char* kFragment = R"(#version 330 core
in vec3 v_normal;
uniform vec4 u_color;
out vec4 o_color;
void main() {
    vec3 light = normalize(vec3(0.35, 0.85, -0.4));
    float lit = abs(dot(normalize(v_normal), light));
    o_color = vec4(u_color.rgb * (0.38 + 0.62 * lit), u_color.a);
})";

// Flat faces: each triangle gets its own three vertices with the face's normal.
std::vector<float> FlatVertices(const render::Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    std::vector<float> out;
    out.reserve(t.size() * 6);
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const engine::Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        const engine::Vector3 e1 = b - a, e2 = c - a;
        engine::Vector3 n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
        const float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        n = len > 0.0f ? n / len : engine::Vector3{0, 1, 0};
        for (const engine::Vector3& p : {a, b, c}) out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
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
      uColor_(program_.Uniform("u_color")) {}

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
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    }
    if (u.source.lock() != mesh || u.version != mesh->version()) {
        const std::vector<float> data = FlatVertices(*mesh);
        glBindBuffer(GL_ARRAY_BUFFER, u.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
        u.vertexCount = static_cast<int>(data.size() / 6);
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
        glBindVertexArray(u.vao);
        glDrawArrays(GL_TRIANGLES, 0, u.vertexCount);
        ++calls;
    }
    return calls;
}

void MeshDrawer::Prune() {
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
