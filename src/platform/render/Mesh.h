#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Bounds.h"

namespace render {

// Triangle geometry in the object's own space, shared by every filter that shows it.
class Mesh {
public:
    std::string name;

    const std::vector<engine::Vector3>& vertices() const { return vertices_; }
    // Refused (false, logged) when the triangles refer to vertices beyond the new list; set
    // the triangles first when shrinking. Recalculates the bounds.
    bool SetVertices(std::vector<engine::Vector3>&& vertices);
    // The same, copied into the mesh's own lists, which keep their storage: geometry rebuilt
    // again and again (a skid mark) allocates nothing once the lists have grown.
    bool SetVertices(const std::vector<engine::Vector3>& vertices);
    const std::vector<int>& triangles() const { return triangles_; }
    // Three indices per triangle, each naming a vertex; refused (false, logged) otherwise.
    bool SetTriangles(std::vector<int>&& triangles);
    bool SetTriangles(const std::vector<int>& triangles);
    void Clear();
    // Room for this many vertices and triangle indices, so the lists can grow that far without
    // allocating; changes nothing else.
    void Reserve(size_t vertices, size_t indices);

    const Bounds& bounds() const { return bounds_; }
    // Bounds wider than the vertices (for geometry that moves in the shader); kept until the
    // vertices change or RecalculateBounds.
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    void RecalculateBounds();
    // Counts the changes of vertices or triangles, so a front end knows when to upload again.
    uint64_t version() const { return version_; }

    // A box of `size` centred on the origin (8 corners, 12 triangles).
    static std::shared_ptr<Mesh> CreateBox(engine::Vector3 size = engine::Vector3::one());
    // A quad of `size` in the XY plane centred on the origin, facing −Z.
    static std::shared_ptr<Mesh> CreateQuad(engine::Vector2 size = engine::Vector2::one());

private:
    bool AcceptsVertices(size_t count) const;
    bool AcceptsTriangles(const std::vector<int>& triangles) const;
    void VerticesChanged();

    std::vector<engine::Vector3> vertices_;
    std::vector<int> triangles_;
    Bounds bounds_;
    uint64_t version_ = 0;
};

}  // namespace render
