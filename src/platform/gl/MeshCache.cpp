/*
 * Flattens a mesh into interleaved vertices plus indices and keeps one uploaded copy per mesh. Get
 * looks the entry up by the mesh's address and runs Layout and the upload only when the entry is
 * new, belongs to an earlier mesh, or has another version. The two member arrays are scratch
 * space, overwritten by the next upload. Prune drops the entries whose mesh has expired.
 */
#include "platform/gl/MeshCache.h"

#include <cmath>

namespace gl {

namespace {

using engine::Vector2;
using engine::Vector3;

// Must equal the floats Put writes and the attribute sizes given in Get: 3 + 3 + 2 + 4 = 12.
constexpr int kFloatsPerVertex = 12;

// Without texture coordinates a texture is projected onto the mesh along its thinnest side (a
// plain box's picture onto its broad faces), spanning its box along the other two.
Vector2 Projected(const render::Bounds& box, Vector3 p) {
    const Vector3 size = box.size(), lo = box.min();
    const float s[3] = {size.x, size.y, size.z}, q[3] = {p.x - lo.x, p.y - lo.y, p.z - lo.z};
    int thin = 0;
    for (int i = 1; i < 3; ++i)
        if (s[i] < s[thin]) thin = i;
    // The two axes that are not the thinnest. A box of 4 x 2 x 0.1 is thinnest along z, so a is x
    // and b is y; a point 1 along x and 1 up gives (0.25, 0.5). On a tie the earlier axis counts
    // as thinnest.
    const int a = thin == 2 ? 0 : (thin == 0 ? 2 : 0), b = thin == 1 ? 2 : 1;
    return {s[a] > 0.0f ? q[a] / s[a] : 0.0f, s[b] > 0.0f ? q[b] / s[b] : 0.0f};
}

Vector3 FaceNormal(Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 n = Vector3::Cross(b - a, c - a);
    const float length = n.magnitude();
    // A triangle without area has a zero cross product; up replaces it, which avoids dividing by
    // zero.
    return length > 0.0f ? n / length : Vector3::up();
}

void Put(std::vector<float>& out, Vector3 p, Vector3 n, Vector2 uv, engine::Color c) {
    out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
}

}  // namespace

void MeshCache::Layout(const render::Mesh& mesh, std::vector<float>& vertices, std::vector<uint32_t>& indices) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    const bool normals = mesh.normals().size() == v.size(), uv = mesh.uv().size() == v.size();
    const bool colored = mesh.colors().size() == v.size();
    auto color = [&](size_t i) { return colored ? mesh.colors()[i] : engine::Color::white(); };
    vertices.clear();
    indices.clear();
    if (normals) {
        vertices.reserve(v.size() * kFloatsPerVertex);
        for (size_t i = 0; i < v.size(); ++i)
            Put(vertices, v[i], mesh.normals()[i], uv ? mesh.uv()[i] : Projected(mesh.bounds(), v[i]), color(i));
        indices.assign(t.begin(), t.end());
        return;
    }
    vertices.reserve(t.size() * kFloatsPerVertex);
    indices.reserve(t.size());
    // One or two leftover indices at the end make no triangle and are skipped.
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3 n = FaceNormal(v[t[i]], v[t[i + 1]], v[t[i + 2]]);
        for (size_t k = i; k < i + 3; ++k) {
            const int index = t[k];
            Put(vertices, v[index], n, uv ? mesh.uv()[index] : Projected(mesh.bounds(), v[index]),
                color(static_cast<size_t>(index)));
            // Corners are written in index order, so corner k is also vertex k.
            indices.push_back(static_cast<uint32_t>(k));
        }
    }
}

const MeshCache::Gpu& MeshCache::Get(const std::shared_ptr<render::Mesh>& mesh) {
    Entry& e = entries_[mesh.get()];
    if (!e.gpu.vertices) e.gpu.vertices = std::make_unique<VertexArray>(std::initializer_list<int>{3, 3, 2, 4});
    // A new mesh can get the address of a dead one, so the address alone does not prove the entry
    // is current.
    if (e.source.lock() != mesh || e.version != mesh->version()) {
        Layout(*mesh, vertices_, indices_);
        e.gpu.vertices->UploadIndexed(vertices_, indices_);
        e.gpu.subMeshes.clear();
        for (int i = 0; i < mesh->subMeshCount(); ++i) e.gpu.subMeshes.push_back(mesh->SubMeshRange(i));
        e.gpu.colored = mesh->colors().size() == mesh->vertices().size() && !mesh->colors().empty();
        e.version = mesh->version();
        e.source = mesh;
    }
    return e.gpu;
}

void MeshCache::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired())
            it = entries_.erase(it);
        else
            ++it;
    }
}

}  // namespace gl
