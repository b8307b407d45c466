#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Mesh.h"

// Builds a mesh from simple parts (boxes, cylinders, shapes turned on a lathe, lofted grids),
// each in the material slot chosen last. Every part gets its normals and texture coordinates,
// and its triangles are wound clockwise seen from outside (the engine's front faces) whatever
// order its corners came in: each face is turned to agree with its normal.
class MeshBuilder {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    // What the next parts are drawn with.
    void Slot(int slot) { slot_ = slot; }
    // Places the next parts: each point p goes to position + rotation × p.
    void Place(Vector3 position, engine::Quaternion rotation = engine::Quaternion::identity());

    int Vertex(Vector3 p, Vector3 normal, Vector2 uv);
    // Three corners of one face, turned to face along their normals.
    void Triangle(int a, int b, int c);
    // Four corners around a face in either direction.
    void Quad(int a, int b, int c, int d);

    // A box with hard edges, the whole picture on each face.
    void Box(Vector3 centre, Vector3 size, engine::Quaternion turn = engine::Quaternion::identity());
    // A surface turned round `axis` through `centre`: `profile` is (distance along the axis,
    // radius), traced from the base's middle outwards, along the side and in to the top's middle,
    // so its normals face out. Smooth shades across the profile's joints; otherwise each
    // segment is flat across (a cone's base stays a crisp edge either way).
    void Lathe(const std::vector<Vector2>& profile, Vector3 centre, Vector3 axis, int segments, bool smooth,
               float turn = 0.0f);
    void Cylinder(Vector3 base, Vector3 axis, float radius, float length, int segments);
    // An ellipsoid made of rings, smooth.
    void Ellipsoid(Vector3 centre, Vector3 radii, int rings, int segments);
    // A sheet through rows of points (rows × columns), smooth along the rows and across them,
    // facing away from `inside(p)`; texture coordinates given per point.
    void Grid(const std::vector<std::vector<Vector3>>& points, const std::vector<std::vector<Vector2>>& uv,
              const std::function<Vector3(Vector3)>& inside);

    // The mesh, one sub-mesh per slot used, in slot order; `slots` says which slot each is.
    std::shared_ptr<render::Mesh> Build(const std::string& name, std::vector<int>& slots) const;
    bool empty() const { return positions_.empty(); }

private:
    Vector3 Placed(Vector3 p) const { return position_ + rotation_ * p; }
    Vector3 Turned(Vector3 n) const { return rotation_ * n; }

    std::vector<Vector3> positions_, normals_;
    std::vector<Vector2> uv_;
    std::vector<std::vector<int>> slots_;
    int slot_ = 0;
    Vector3 position_;
    engine::Quaternion rotation_ = engine::Quaternion::identity();
};
