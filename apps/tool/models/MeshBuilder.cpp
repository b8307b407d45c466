/*
 * Collects vertices and triangles for one mesh, sorted into lists by material slot, and hands them
 * over as a mesh with submeshes. The solids and surfaces all end in Vertex and Triangle, so
 * placement and winding are handled in one spot each. The current placement and slot are state
 * that applies to whatever is added next, so they must be set before a shape and not after it.
 * Build comes last and leaves the collected data in place.
 */
#include "MeshBuilder.h"

#include <cmath>

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

constexpr float kPi = 3.14159265358979f;

Vector3 Unit(Vector3 v) {
    const float m = v.magnitude();
    // A vector of almost no length has no direction; up stands in for it, so a normal never
    // becomes a division by zero.
    return m > 1e-8f ? v / m : Vector3::up();
}

// Two directions across `axis`, at right angles to it and to each other.
void Across(Vector3 axis, Vector3& a, Vector3& b) {
    // The cross product with a nearly parallel helper would almost vanish, so an axis close to
    // vertical uses right instead. The test on y expects an axis of unit length.
    const Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3::up() : Vector3::right();
    a = Unit(Vector3::Cross(helper, axis));
    b = Unit(Vector3::Cross(axis, a));
}

}  // namespace

void MeshBuilder::Place(Vector3 position, Quaternion rotation) {
    // Vertices are stored already placed, so a new placement leaves earlier ones where they are.
    position_ = position;
    rotation_ = rotation;
}

int MeshBuilder::Vertex(Vector3 p, Vector3 normal, Vector2 uv) {
    positions_.push_back(Placed(p));
    normals_.push_back(Unit(Turned(normal)));
    uv_.push_back(uv);
    // The index is what Triangle and Quad expect. Equal points aren't merged, so a caller that
    // wants a hard edge adds the point again with another normal.
    return static_cast<int>(positions_.size()) - 1;
}

void MeshBuilder::Triangle(int a, int b, int c) {
    const Vector3 face = Vector3::Cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    // The vertices' normals decide which side is the front, so callers may give corners in either
    // direction, but the normals must point outwards. A triangle without area gives 0 and is kept
    // as passed.
    const Vector3 wanted = normals_[a] + normals_[b] + normals_[c];
    // Grows to the highest slot used. Slots passed over get empty lists, which Build leaves out.
    if (static_cast<size_t>(slot_) >= slots_.size()) slots_.resize(static_cast<size_t>(slot_) + 1);
    std::vector<int>& list = slots_[static_cast<size_t>(slot_)];
    // The engine's winding: the cross product of the first two edges points out of the face.
    if (Vector3::Dot(face, wanted) >= 0.0f)
        list.insert(list.end(), {a, b, c});
    else
        list.insert(list.end(), {a, c, b});
}

void MeshBuilder::Quad(int a, int b, int c, int d) {
    // The corners must go round the outline, as the quad is cut along a to c.
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void MeshBuilder::Box(Vector3 centre, Vector3 size, Quaternion turn) {
    const Vector3 h = size * 0.5f;
    struct Face {
        Vector3 normal, u, v;
    };
    constexpr Face kFaces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
    };
    for (const Face& f : kFaces) {
        int corner[4];
        int k = 0;
        for (const auto& [du, dv] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
            // Normal plus and minus both side directions gives a corner of a cube from -1 to 1,
            // which half the size then scales. Each face has four vertices of its own, so edges
            // stay sharp.
            const Vector3 d = f.normal + f.u * du + f.v * dv;
            corner[k++] = Vertex(centre + turn * Vector3{d.x * h.x, d.y * h.y, d.z * h.z}, turn * f.normal,
                                 {(du + 1.0f) * 0.5f, (dv + 1.0f) * 0.5f});
        }
        Quad(corner[0], corner[1], corner[2], corner[3]);
    }
}

void MeshBuilder::Lathe(const std::vector<Vector2>& profile, Vector3 centre, Vector3 axis, int segments, bool smooth,
                        float turn) {
    // Fewer than two profile points or three segments enclose nothing, so no geometry is added.
    if (profile.size() < 2 || segments < 3) return;
    axis = Unit(axis);
    Vector3 a, b;
    Across(axis, a, b);
    // Each profile segment's normal in (along, out) terms: the tangent turned a right angle outwards.
    std::vector<Vector2> segmentNormal;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vector2 t = profile[i + 1] - profile[i];
        const float m = t.magnitude();
        // Outwards holds for a profile that runs forward along the axis: tangent (1, 0) gives (0,
        // 1). Run backwards, the normals would point inwards and the winding would follow them.
        segmentNormal.push_back(m > 0.0f ? Vector2{-t.y / m, t.x / m} : Vector2{0, 1});
    }
    float length = 0.0f;
    std::vector<float> travelled{0.0f};
    for (size_t i = 0; i + 1 < profile.size(); ++i)
        travelled.push_back(length += (profile[i + 1] - profile[i]).magnitude());
    auto point = [&](size_t i, int s, Vector2 n) {
        // The last step, s = segments, lands on the first angle again but with u = 1, so a texture
        // isn't run backwards across the seam.
        const float angle = turn + 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        const Vector3 out = a * std::cos(angle) + b * std::sin(angle);
        return Vertex(
            centre + axis * profile[i].x + out * profile[i].y, axis * n.x + out * n.y,
            {static_cast<float>(s) / static_cast<float>(segments), length > 0.0f ? travelled[i] / length : 0.0f});
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        // A joint shades smoothly unless the profile turns sharply there (a cap's rim).
        auto normalAt = [&](size_t end) {
            // The neighbour across the joint in question. At either end of the profile there is
            // none, so the segment is compared with itself and keeps its normal.
            const size_t other = end == i ? (i > 0 ? i - 1 : i) : (i + 2 < profile.size() ? i + 1 : i);
            const Vector2 mine = segmentNormal[i], theirs = segmentNormal[other];
            // A dot product above 0.5 means a turn of less than 60 degrees. A right angle gives 0
            // and stays sharp even when smooth is set.
            const bool blend = smooth && mine.x * theirs.x + mine.y * theirs.y > 0.5f;
            const Vector2 n = blend ? mine + theirs : mine;
            const float m = n.magnitude();
            return m > 0.0f ? n / m : mine;
        };
        const Vector2 n0 = normalAt(i), n1 = normalAt(i + 1);
        for (int s = 0; s < segments; ++s) {
            const int p00 = point(i, s, n0), p01 = point(i, s + 1, n0), p11 = point(i + 1, s + 1, n1),
                      p10 = point(i + 1, s, n1);
            Quad(p00, p01, p11, p10);
        }
    }
}

void MeshBuilder::Cylinder(Vector3 base, Vector3 axis, float radius, float length, int segments) {
    // The profile goes out over the first cap, along the side and back in over the second, giving
    // normals (-1, 0), (0, 1) and (1, 0). Without smooth the rims are sharp, yet the side still
    // shades round.
    Lathe({{0, 0}, {0, radius}, {length, radius}, {length, 0}}, base, axis, segments, false);
}

void MeshBuilder::Ellipsoid(Vector3 centre, Vector3 radii, int rings, int segments) {
    std::vector<std::vector<int>> index(static_cast<size_t>(rings) + 1);
    for (int r = 0; r <= rings; ++r) {
        const float polar = kPi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float around = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 d{std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)};
            const Vector3 p{d.x * radii.x, d.y * radii.y, d.z * radii.z};
            // Dividing by the radii once more gives the true normal of a stretched sphere, so no
            // radius may be 0. With radii (2, 1, 1), the direction (0.71, 0.71, 0) gives a normal
            // of (0.35, 0.71, 0), which leans towards the flatter side.
            const Vector3 n{d.x / radii.x, d.y / radii.y, d.z / radii.z};
            index[static_cast<size_t>(r)].push_back(
                Vertex(centre + p, n, {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings}));
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const auto& top = index[static_cast<size_t>(r)];
            const auto& low = index[static_cast<size_t>(r) + 1];
            // At the poles one edge of the quad shrinks to a point, so a single triangle is
            // enough.
            if (r == 0)
                Triangle(top[s], low[s], low[s + 1]);
            else if (r == rings - 1)
                Triangle(top[s], low[s], top[s + 1]);
            else
                Quad(top[s], low[s], low[s + 1], top[s + 1]);
        }
}

void MeshBuilder::Grid(const std::vector<std::vector<Vector3>>& points, const std::vector<std::vector<Vector2>>& uv,
                       const std::function<Vector3(Vector3)>& inside) {
    const size_t rows = points.size(), columns = rows ? points[0].size() : 0;
    // A surface needs two rows and two columns. Every row must be as long as the first, and uv
    // must have the same layout.
    if (rows < 2 || columns < 2) return;
    auto at = [&](size_t r, size_t c) { return points[r][c]; };
    // Each point's normal: the faces round it, added up and turned away from the inside.
    std::vector<std::vector<Vector3>> normals(rows, std::vector<Vector3>(columns, Vector3::zero()));
    for (size_t r = 0; r + 1 < rows; ++r)
        for (size_t c = 0; c + 1 < columns; ++c) {
            Vector3 n = Vector3::Cross(at(r + 1, c) - at(r, c), at(r, c + 1) - at(r, c));
            // When two points coincide at the first corner its cross product vanishes, so the
            // opposite corner is used.
            if (n.sqrMagnitude() < 1e-12f)
                n = Vector3::Cross(at(r + 1, c + 1) - at(r, c + 1), at(r + 1, c + 1) - at(r + 1, c));
            const Vector3 mid = (at(r, c) + at(r + 1, c + 1)) * 0.5f;
            // inside gives a reference point for each face, so a long or curved surface can be
            // turned correctly where one fixed centre wouldn't do.
            if (Vector3::Dot(n, mid - inside(mid)) < 0.0f) n = -n;
            // The normals are added with their lengths, so larger faces weigh more; Vertex brings
            // the sum to unit length.
            for (const auto& [dr, dc] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) normals[r + dr][c + dc] += n;
        }
    std::vector<std::vector<int>> index(rows, std::vector<int>(columns));
    for (size_t r = 0; r < rows; ++r)
        for (size_t c = 0; c < columns; ++c) index[r][c] = Vertex(at(r, c), normals[r][c], uv[r][c]);
    for (size_t r = 0; r + 1 < rows; ++r)
        for (size_t c = 0; c + 1 < columns; ++c)
            Quad(index[r][c], index[r + 1][c], index[r + 1][c + 1], index[r][c + 1]);
}

std::shared_ptr<render::Mesh> MeshBuilder::Build(const std::string& name, std::vector<int>& slots) const {
    auto mesh = std::make_shared<render::Mesh>();
    mesh->name = name;
    mesh->SetVertices(std::vector<Vector3>(positions_));
    std::vector<std::vector<int>> used;
    slots.clear();
    for (size_t s = 0; s < slots_.size(); ++s)
        if (!slots_[s].empty()) {
            // Only filled slots become submeshes, and slots records which is which: with slots 0
            // and 2 filled it becomes {0, 2}, so submesh 1 takes the material of slot 2.
            used.push_back(slots_[s]);
            slots.push_back(static_cast<int>(s));
        }
    mesh->SetSubMeshes(used);
    mesh->SetNormals(std::vector<Vector3>(normals_));
    mesh->SetUV(std::vector<Vector2>(uv_));
    return mesh;
}
