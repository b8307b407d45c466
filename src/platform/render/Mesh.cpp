/*
 * Stores vertices and triangle indices under one rule: every index names an existing vertex. Each
 * setter checks the incoming list against the other stored list before changing anything, so a
 * refused call leaves the mesh as it was. A new mesh needs its vertices before its triangles.
 * Accepted changes and Clear raise the version, and vertex changes also recompute the bounds.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace render {

using engine::Vector3;

namespace {
int HighestIndex(const std::vector<int>& triangles) {
    // An empty list gives -1, which is below any vertex count, so a mesh without triangles accepts
    // even an empty vertex list.
    return triangles.empty() ? -1 : *std::max_element(triangles.begin(), triangles.end());
}
}  // namespace

bool Mesh::AcceptsVertices(size_t count) const {
    // Checking the highest index is enough because AcceptsTriangles has already refused negative
    // ones. With a highest index of 7, 8 vertices pass and 7 are refused.
    if (HighestIndex(triangles_) < static_cast<int>(count)) return true;
    engine::Debug::LogError("Mesh '" + name + "': " + std::to_string(count) + " vertices are too few for its triangles");
    return false;
}

bool Mesh::AcceptsTriangles(const std::vector<int>& triangles) const {
    bool inRange = std::all_of(triangles.begin(), triangles.end(),
                               [this](int i) { return i >= 0 && i < static_cast<int>(vertices_.size()); });
    // An empty list passes both tests, so triangles can be removed while the vertices stay.
    if (triangles.size() % 3 == 0 && inRange) return true;
    engine::Debug::LogError("Mesh '" + name + "': triangle list must hold index triples within its " +
                            std::to_string(vertices_.size()) + " vertices");
    return false;
}

void Mesh::VerticesChanged() {
    // This replaces bounds given through SetBounds, so wider ones must be set again after each
    // vertex change.
    RecalculateBounds();
    ++version_;
}

bool Mesh::SetVertices(std::vector<Vector3>&& vertices) {
    if (!AcceptsVertices(vertices.size())) return false;
    vertices_ = std::move(vertices);
    VerticesChanged();
    return true;
}

bool Mesh::SetVertices(const std::vector<Vector3>& vertices) {
    if (!AcceptsVertices(vertices.size())) return false;
    // assign reuses the capacity already held, including what Reserve set aside; the moving
    // overload takes over the caller's storage instead.
    vertices_.assign(vertices.begin(), vertices.end());
    VerticesChanged();
    return true;
}

bool Mesh::SetTriangles(std::vector<int>&& triangles) {
    if (!AcceptsTriangles(triangles)) return false;
    triangles_ = std::move(triangles);
    ++version_;
    return true;
}

bool Mesh::SetTriangles(const std::vector<int>& triangles) {
    if (!AcceptsTriangles(triangles)) return false;
    triangles_.assign(triangles.begin(), triangles.end());
    ++version_;
    return true;
}

void Mesh::Clear() {
    // No check is needed since both lists go together. The version rises even if the mesh was
    // already empty.
    ++version_;
    triangles_.clear();
    vertices_.clear();
    bounds_ = {};
}

void Mesh::Reserve(size_t vertices, size_t indices) {
    vertices_.reserve(vertices);
    triangles_.reserve(indices);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Growing starts at a vertex, not at the origin, which need not belong to the mesh: vertices
    // at x = 4 and x = 6 must give 4 to 6, not 0 to 6.
    bounds_ = Bounds(vertices_.front(), Vector3::zero());
    for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
}

std::shared_ptr<Mesh> Mesh::CreateBox(Vector3 size) {
    Vector3 h = size * 0.5f;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    // Corners 0 to 3 go round the −Z face from its lower left, and 4 to 7 repeat them at +Z, so
    // corner i + 4 lies straight behind corner i. The triangle indices below depend on this order.
    mesh->SetVertices({{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                       {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}});
    // Clockwise seen from outside, the winding a left-handed engine culls by.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2,    // front (−Z)
                        5, 6, 4, 4, 6, 7,    // back (+Z)
                        4, 7, 0, 0, 7, 3,    // left (−X)
                        1, 2, 5, 5, 2, 6,    // right (+X)
                        3, 7, 2, 2, 7, 6,    // top (+Y)
                        4, 0, 5, 5, 0, 1});  // bottom (−Y)
    return mesh;
}

std::shared_ptr<Mesh> Mesh::CreateQuad(engine::Vector2 size) {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Quad";
    mesh->SetVertices({{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}});
    // The same corner order and winding as the front of CreateBox, which makes the quad face −Z.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

}  // namespace render
