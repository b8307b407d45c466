#include "platform/render/TrailMesh.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace render {

using engine::Vector3;

void TrailMesh::Awake() { Prepare(); }

void TrailMesh::Prepare() {
    if (mesh_) return;
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
    if (!GetComponent<MeshRenderer>()) gameObject()->AddComponent<MeshRenderer>();
    mesh_ = std::make_shared<Mesh>();
    filter->sharedMesh = mesh_;
    Reserve();
}

void TrailMesh::Reserve() {
    const size_t points = static_cast<size_t>(std::max(maxPoints, 2));
    points_.reserve(points);
    vertices_.reserve(points * 2);
    triangles_.reserve((points - 1) * 6);
    if (mesh_) mesh_->Reserve(points * 2, (points - 1) * 6);
}

void TrailMesh::LateUpdate() {
    const Vector3 here = transform()->position();
    if (points_.empty() || Vector3::Distance(points_.back(), here) >= minVertexDistance) Add(here);
}

// Every list keeps its storage: a mark taken up and laid again allocates nothing.
void TrailMesh::Clear() {
    points_.clear();
    if (mesh_) mesh_->Clear();
}

void TrailMesh::Add(Vector3 point) {
    if (static_cast<int>(points_.size()) >= maxPoints) return;
    if (points_.capacity() < static_cast<size_t>(maxPoints)) Reserve();  // maxPoints grew
    points_.push_back(point);
    Rebuild();
}

// The ribbon is kept in the object's own space, so it stays on the road when the object moves.
void TrailMesh::Rebuild() {
    if (!mesh_ || points_.size() < 2) return;
    const engine::Transform* self = transform();
    std::vector<Vector3>& vertices = vertices_;
    vertices.clear();
    for (size_t i = 0; i < points_.size(); ++i) {
        const Vector3 along = i + 1 < points_.size() ? points_[i + 1] - points_[i] : points_[i] - points_[i - 1];
        Vector3 side = Vector3::Cross(Vector3::up(), along);
        side = side.sqrMagnitude() > 1e-12f ? side.normalized() * (width * 0.5f) : Vector3::right() * (width * 0.5f);
        const Vector3 base = points_[i] + Vector3::up() * lift;
        vertices.push_back(self->InverseTransformPoint(base - side));
        vertices.push_back(self->InverseTransformPoint(base + side));
    }
    std::vector<int>& triangles = triangles_;
    triangles.clear();
    for (int i = 0; i + 1 < static_cast<int>(points_.size()); ++i) {
        const int a = i * 2, b = a + 1, c = a + 2, d = a + 3;
        triangles.insert(triangles.end(), {a, c, b, b, c, d});
    }
    // The ribbon only grows between clears, so the old triangles always fit the new vertices.
    mesh_->SetVertices(vertices);
    mesh_->SetTriangles(triangles);
}

}  // namespace render
