/*
 * Stores a mesh's vertices, per-vertex data and triangle indices, keeps them consistent with each
 * other, and builds boxes, cylinders and quads. A setter checks its input against what is already
 * stored; on a mismatch it logs an error and returns false with the mesh unchanged. Triangles are
 * checked against the vertices, and normals, texture coordinates and colours against their number,
 * so vertices have to be set first. Each accepted change to this data raises version_.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"

namespace render {

using engine::Vector2;
using engine::Vector3;

namespace {
// Gives -1 for an empty list, so a mesh without triangles accepts any number of vertices, even
// none.
int HighestIndex(const std::vector<int>& triangles) {
    return triangles.empty() ? -1 : *std::max_element(triangles.begin(), triangles.end());
}
}  // namespace

bool Mesh::AcceptsVertices(size_t count) const {
    // The comparison is signed on purpose: unsigned, the -1 of an empty list would become a huge
    // number and fail. With a highest index of 7, 8 vertices pass and 7 do not.
    if (HighestIndex(triangles_) < static_cast<int>(count)) return true;
    engine::Debug::LogError("Mesh '" + name + "': " + std::to_string(count) +
                            " vertices are too few for its triangles");
    return false;
}

// An empty list passes, which is how a mesh's triangles are removed while its vertices stay.
bool Mesh::AcceptsTriangles(const std::vector<int>& triangles) const {
    bool inRange = std::all_of(triangles.begin(), triangles.end(),
                               [this](int i) { return i >= 0 && i < static_cast<int>(vertices_.size()); });
    if (triangles.size() % 3 == 0 && inRange) return true;
    engine::Debug::LogError("Mesh '" + name + "': triangle list must hold index triples within its " +
                            std::to_string(vertices_.size()) + " vertices");
    return false;
}

// A count of zero is accepted as well and drops that data from the mesh.
bool Mesh::AcceptsPerVertex(size_t count, const char* what) const {
    if (count == 0 || count == vertices_.size()) return true;
    engine::Debug::LogError("Mesh '" + name + "': " + std::to_string(count) + " " + what + " for " +
                            std::to_string(vertices_.size()) + " vertices");
    return false;
}

// Needs the vertex count from before the replacement. With the count unchanged, normals, texture
// coordinates and colours are kept, so moving vertices does not refresh the normals; the caller
// runs RecalculateNormals for that. With a different count they no longer match and are cleared.
void Mesh::VerticesChanged(size_t oldCount) {
    if (vertices_.size() != oldCount) {
        normals_.clear();
        uv_.clear();
        colors_.clear();
    }
    RecalculateBounds();
    ++version_;
}

bool Mesh::SetVertices(std::vector<Vector3>&& vertices) {
    if (!AcceptsVertices(vertices.size())) return false;
    const size_t old = vertices_.size();
    vertices_ = std::move(vertices);
    VerticesChanged(old);
    return true;
}

bool Mesh::SetVertices(const std::vector<Vector3>& vertices) {
    if (!AcceptsVertices(vertices.size())) return false;
    const size_t old = vertices_.size();
    // Copies into the storage already held, so refilling a mesh with no more vertices than before
    // allocates nothing.
    vertices_.assign(vertices.begin(), vertices.end());
    VerticesChanged(old);
    return true;
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!AcceptsPerVertex(normals.size(), "normals")) return false;
    normals_ = std::move(normals);
    ++version_;
    return true;
}

// Sums the face normals at each vertex and scales the result to unit length. Triangles that share
// a vertex index are smoothed together; an edge stays hard only where the faces have separate
// vertices at the same place.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> sum(vertices_.size(), Vector3::zero());
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // The cross product's length is twice the face's area: larger faces weigh more.
        const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sum[a] += n;
        sum[b] += n;
        sum[c] += n;
    }
    for (Vector3& n : sum) {
        const float length = n.magnitude();
        // A vertex used by no triangle, or whose faces have no area or cancel out, has a zero sum;
        // it gets up instead of a division by zero.
        n = length > 0.0f ? n / length : Vector3::up();
    }
    normals_ = std::move(sum);
    ++version_;
}

bool Mesh::SetUV(std::vector<Vector2> uv) {
    if (!AcceptsPerVertex(uv.size(), "texture coordinates")) return false;
    uv_ = std::move(uv);
    ++version_;
    return true;
}

bool Mesh::SetColors(std::vector<engine::Color> colors) {
    if (!AcceptsPerVertex(colors.size(), "colours")) return false;
    colors_ = std::move(colors);
    ++version_;
    return true;
}

// Makes the whole triangle list one range, replacing any earlier split; an empty list leaves no
// sub-mesh at all.
void Mesh::SingleSubMesh() {
    subMeshes_.clear();
    if (!triangles_.empty()) subMeshes_.push_back({0, triangles_.size()});
    ++version_;
}

bool Mesh::SetTriangles(std::vector<int>&& triangles) {
    if (!AcceptsTriangles(triangles)) return false;
    triangles_ = std::move(triangles);
    SingleSubMesh();
    return true;
}

bool Mesh::SetTriangles(const std::vector<int>& triangles) {
    if (!AcceptsTriangles(triangles)) return false;
    triangles_.assign(triangles.begin(), triangles.end());
    SingleSubMesh();
    return true;
}

// Joins the lists into one index array and records where each begins: lists of 6 and 3 indices
// become the ranges {0, 6} and {6, 3}. The indices all refer to the same shared vertices and are
// not shifted. An empty list still takes a range, so the numbering of the later sub-meshes holds.
bool Mesh::SetSubMeshes(const std::vector<std::vector<int>>& subMeshes) {
    // Every list is checked before anything is cleared, so one bad list leaves the old triangles
    // in place.
    for (const std::vector<int>& list : subMeshes)
        if (!AcceptsTriangles(list)) return false;
    triangles_.clear();
    subMeshes_.clear();
    for (const std::vector<int>& list : subMeshes) {
        subMeshes_.push_back({triangles_.size(), list.size()});
        triangles_.insert(triangles_.end(), list.begin(), list.end());
    }
    ++version_;
    return true;
}

Mesh::Range Mesh::SubMeshRange(int index) const {
    if (index < 0 || index >= subMeshCount()) return {};
    return subMeshes_[static_cast<size_t>(index)];
}

// The span points into triangles_ and must not be used after the triangles are changed.
std::span<const int> Mesh::SubMeshTriangles(int index) const {
    const Range r = SubMeshRange(index);
    return std::span<const int>(triangles_).subspan(r.start, r.count);
}

void Mesh::Clear() {
    // The version goes up here too and is never reset, so a cleared and refilled mesh does not
    // repeat an earlier number.
    ++version_;
    triangles_.clear();
    subMeshes_.clear();
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    bounds_ = {};
}

void Mesh::Reserve(size_t vertices, size_t indices) {
    vertices_.reserve(vertices);
    triangles_.reserve(indices);
    // Room for one range, so the usual single sub-mesh needs no allocation when the triangles are
    // set.
    if (subMeshes_.capacity() == 0) subMeshes_.reserve(1);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starts at a real vertex, not at the origin, which would otherwise be drawn into the box:
    // vertices from x = 5 to 7 give a centre of 6.
    bounds_ = Bounds(vertices_.front(), Vector3::zero());
    for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
}

std::shared_ptr<Mesh> Mesh::CreateBox(Vector3 size) {
    const Vector3 h = size * 0.5f;
    // Each face by its outward normal and the directions of the texture's u and v on it, as seen
    // from outside (so a skin reads the right way round on every side).
    struct Face {
        Vector3 normal, u, v;
    };
    constexpr Face kFaces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},   // front (−Z)
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},   // back (+Z)
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  // left (−X)
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},    // right (+X)
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},    // top (+Y)
        {{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},  // bottom (−Y)
    };
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    auto scaled = [&h](Vector3 d) { return Vector3{d.x * h.x, d.y * h.y, d.z * h.z}; };
    // Each face gets four vertices of its own, 24 in all, because the faces meeting at a corner
    // need different normals and texture coordinates. For size (2, 4, 6), h is (1, 2, 3), and the
    // front face's first corner is (-1, -1, -1) scaled to (-1, -2, -3), with texture coordinate
    // (0, 0).
    for (const Face& f : kFaces) {
        const int first = static_cast<int>(vertices.size());
        for (const auto& [du, dv] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
            vertices.push_back(scaled(f.normal + f.u * du + f.v * dv));
            normals.push_back(f.normal);
            uv.push_back({(du + 1.0f) * 0.5f, (dv + 1.0f) * 0.5f});
        }
        // Clockwise seen from outside, the winding a left-handed engine culls by.
        triangles.insert(triangles.end(), {first, first + 3, first + 2, first, first + 2, first + 1});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    // Vertices go first, as the other setters check against them.
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// Stands along y, centred on the origin. Fewer than 3 segments are raised to 3. There are two cap
// centres plus 8 vertices and 12 indices per segment: 8 segments make 66 vertices and 96 indices.
std::shared_ptr<Mesh> Mesh::CreateCylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    const float h = height * 0.5f;
    auto add = [&](Vector3 p, Vector3 n, Vector2 t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<int>(vertices.size()) - 1;
    };
    const int top = add({0, h, 0}, Vector3::up(), {0.5f, 0.5f}),
              bottom = add({0, -h, 0}, Vector3::down(), {0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(segments);
        const Vector3 d0{std::sin(a0), 0, std::cos(a0)}, d1{std::sin(a1), 0, std::cos(a1)};
        // Neighbouring segments repeat their shared edge, so the last one can end at u = 1 where
        // the first starts at 0; a shared vertex would run the texture backwards across the seam.
        const float u0 = static_cast<float>(i) / static_cast<float>(segments),
                    u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        const int s0 = add(d0 * radius + Vector3{0, -h, 0}, d0, {u0, 0}),
                  s1 = add(d1 * radius + Vector3{0, -h, 0}, d1, {u1, 0});
        const int s2 = add(d1 * radius + Vector3{0, h, 0}, d1, {u1, 1}),
                  s3 = add(d0 * radius + Vector3{0, h, 0}, d0, {u0, 1});
        // Clockwise seen from outside, as CreateBox's faces.
        triangles.insert(triangles.end(), {s0, s2, s3, s0, s1, s2});
        // The rim is added again for the caps, whose normals point up or down, not outwards. The
        // texture coordinates trace a circle of radius 0.5 about (0.5, 0.5): direction +X lands on
        // (1, 0.5).
        const int t0 = add(d0 * radius + Vector3{0, h, 0}, Vector3::up(), {0.5f + d0.x * 0.5f, 0.5f + d0.z * 0.5f});
        const int t1 = add(d1 * radius + Vector3{0, h, 0}, Vector3::up(), {0.5f + d1.x * 0.5f, 0.5f + d1.z * 0.5f});
        triangles.insert(triangles.end(), {top, t0, t1});
        const int b0 = add(d0 * radius + Vector3{0, -h, 0}, Vector3::down(), {0.5f + d0.x * 0.5f, 0.5f + d0.z * 0.5f});
        const int b1 = add(d1 * radius + Vector3{0, -h, 0}, Vector3::down(), {0.5f + d1.x * 0.5f, 0.5f + d1.z * 0.5f});
        // The rim order is the reverse of the top's, since the bottom is seen from below.
        triangles.insert(triangles.end(), {bottom, b1, b0});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cylinder";
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// Lies in the xy plane, centred on the origin and facing −Z with the same winding as the box's
// front; it has no back face.
std::shared_ptr<Mesh> Mesh::CreateQuad(engine::Vector2 size) {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Quad";
    mesh->SetVertices({{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

}  // namespace render
