#include "platform/render/TrailMesh.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace render {

using engine::Vector3;

void TrailMesh::Awake() {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
    if (!GetComponent<MeshRenderer>()) gameObject()->AddComponent<MeshRenderer>();
    mesh_ = std::make_shared<Mesh>();
    filter->sharedMesh = mesh_;
}

void TrailMesh::LateUpdate() {
    const Vector3 here = transform()->position();
    if (points_.empty() || Vector3::Distance(points_.back(), here) >= minVertexDistance) Add(here);
}

void TrailMesh::Clear() {
    points_.clear();
    if (mesh_) {
        mesh_->SetTriangles({});
        mesh_->SetVertices({});
    }
}

void TrailMesh::Add(Vector3 point) {
    if (static_cast<int>(points_.size()) >= maxPoints) return;
    points_.push_back(point);
    Rebuild();
}

// The ribbon is kept in the object's own space, so it stays on the road when the object moves.
void TrailMesh::Rebuild() {
    if (!mesh_ || points_.size() < 2) return;
    const engine::Transform* self = transform();
    std::vector<Vector3> vertices;
    vertices.reserve(points_.size() * 2);
    for (size_t i = 0; i < points_.size(); ++i) {
        const Vector3 along = i + 1 < points_.size() ? points_[i + 1] - points_[i] : points_[i] - points_[i - 1];
        Vector3 side = Vector3::Cross(Vector3::up(), along);
        side = side.sqrMagnitude() > 1e-12f ? side.normalized() * (width * 0.5f) : Vector3::right() * (width * 0.5f);
        const Vector3 base = points_[i] + Vector3::up() * lift;
        vertices.push_back(self->InverseTransformPoint(base - side));
        vertices.push_back(self->InverseTransformPoint(base + side));
    }
    std::vector<int> triangles;
    triangles.reserve((points_.size() - 1) * 6);
    for (int i = 0; i + 1 < static_cast<int>(points_.size()); ++i) {
        const int a = i * 2, b = a + 1, c = a + 2, d = a + 3;
        triangles.insert(triangles.end(), {a, c, b, b, c, d});
    }
    mesh_->SetTriangles({});
    mesh_->SetVertices(std::move(vertices));
    mesh_->SetTriangles(std::move(triangles));
}

}  // namespace render
