#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Bounds.h"

namespace render {

// Triangle geometry in the object's own space, shared by every filter that shows it. Its
// triangles fall into sub-meshes, each drawn with the renderer's material of the same index.
// Normals and texture coordinates go with the vertices, one each per vertex; a mesh without
// them is drawn with flat faces and its texture projected.
class Mesh {
public:
    std::string name;

    const std::vector<engine::Vector3>& vertices() const { return vertices_; }
    // Refused (false, logged) when the triangles refer to vertices beyond the new list; set
    // the triangles first when shrinking. Recalculates the bounds. A new vertex count drops the
    // normals, texture coordinates and colours, which no longer fit.
    bool SetVertices(std::vector<engine::Vector3>&& vertices);
    // The same, copied into the mesh's own lists, which keep their storage: geometry rebuilt
    // again and again (a skid mark) allocates nothing once the lists have grown.
    bool SetVertices(const std::vector<engine::Vector3>& vertices);

    // Empty, or one unit vector per vertex; refused (false, logged) otherwise.
    const std::vector<engine::Vector3>& normals() const { return normals_; }
    bool SetNormals(std::vector<engine::Vector3> normals);
    // Smooth normals from the faces around each vertex, weighted by their area: vertices meant
    // to show a hard edge are separate vertices at the same place.
    void RecalculateNormals();
    // Empty, or one texture coordinate per vertex (0..1 across the texture, v up).
    const std::vector<engine::Vector2>& uv() const { return uv_; }
    bool SetUV(std::vector<engine::Vector2> uv);
    // Empty, or one colour per vertex, multiplied into the material's (scenery and road whose
    // many colours are drawn in one go with a white material).
    const std::vector<engine::Color>& colors() const { return colors_; }
    bool SetColors(std::vector<engine::Color> colors);

    // Every triangle of every sub-mesh, in sub-mesh order.
    const std::vector<int>& triangles() const { return triangles_; }
    // Three indices per triangle, each naming a vertex; refused (false, logged) otherwise. The
    // list becomes the one sub-mesh.
    bool SetTriangles(std::vector<int>&& triangles);
    bool SetTriangles(const std::vector<int>& triangles);
    // One index list per sub-mesh, checked like SetTriangles; all refused if one is bad.
    bool SetSubMeshes(const std::vector<std::vector<int>>& subMeshes);
    // At least 1 once the mesh has triangles (0 before).
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // The triangles of sub-mesh `index`; empty for an index out of range.
    std::span<const int> SubMeshTriangles(int index) const;
    struct Range {
        size_t start = 0;  // into triangles()
        size_t count = 0;
    };
    Range SubMeshRange(int index) const;

    void Clear();
    // Room for this many vertices and triangle indices (and the single sub-mesh that
    // SetTriangles makes), so the lists can grow that far without allocating; changes nothing else.
    void Reserve(size_t vertices, size_t indices);

    const Bounds& bounds() const { return bounds_; }
    // Bounds wider than the vertices (for geometry that moves in the shader); kept until the
    // vertices change or RecalculateBounds.
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    void RecalculateBounds();
    // Counts the changes of vertices, normals, texture coordinates, colours or triangles, so a front end
    // knows when to upload again.
    uint64_t version() const { return version_; }

    // A box of `size` centred on the origin: each face its own four vertices with the face's
    // normal and the whole texture on it (24 vertices, 12 triangles).
    static std::shared_ptr<Mesh> CreateBox(engine::Vector3 size = engine::Vector3::one());
    // An upright cylinder of `radius` and `height` centred on the origin, smooth round its side,
    // its ends flat.
    static std::shared_ptr<Mesh> CreateCylinder(float radius, float height, int segments = 32);
    // A quad of `size` in the XY plane centred on the origin, facing −Z.
    static std::shared_ptr<Mesh> CreateQuad(engine::Vector2 size = engine::Vector2::one());

private:
    bool AcceptsVertices(size_t count) const;
    bool AcceptsTriangles(const std::vector<int>& triangles) const;
    bool AcceptsPerVertex(size_t count, const char* what) const;
    void VerticesChanged(size_t oldCount);
    void SingleSubMesh();

    std::vector<engine::Vector3> vertices_;
    std::vector<engine::Vector3> normals_;
    std::vector<engine::Vector2> uv_;
    std::vector<engine::Color> colors_;
    std::vector<int> triangles_;
    std::vector<Range> subMeshes_;
    Bounds bounds_;
    uint64_t version_ = 0;
};

}  // namespace render
