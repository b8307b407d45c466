/*
 * Dents a car's body meshes around a hit and undoes it. Prepare records each filter with its
 * shared mesh and a private copy. AddDent finds or makes that record through Track, which puts the
 * copy on the filter, then moves the copy's vertices near the hit. Repair puts the shared meshes
 * back but keeps the records, so Track has to reset a copy before it is dented again.
 */
#include "platform/vehicle/CarDamage.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace vehicle {

using engine::Vector3;

namespace {
constexpr size_t kPreparedDents = 32;  // a mission's worth of hits before the list grows
}  // namespace

CarDamage::Deformed* CarDamage::Kept(const render::MeshFilter& filter) {
    for (Deformed& d : meshes_)
        if (d.filter.get() == &filter) return &d;
    return nullptr;
}

void CarDamage::Prepare(const std::vector<render::MeshFilter*>& meshes) {
    dents_.reserve(kPreparedDents);
    size_t mostVertices = 0;
    for (render::MeshFilter* filter : meshes) {
        // Kept also drops a filter listed twice or prepared before, so each filter has one record.
        if (!filter || !filter->sharedMesh || Kept(*filter)) continue;
        meshes_.push_back(Deformed{filter, filter->sharedMesh, std::make_shared<render::Mesh>(*filter->sharedMesh)});
        mostVertices = std::max(mostVertices, filter->sharedMesh->vertices().size());
    }
    scratch_.reserve(mostVertices);
}

// Tells the filter's state from the mesh it shows: the copy means already dented, the original
// means undented, anything else is a swapped mesh. The returned pointer goes into meshes_, so a
// later push_back may invalidate it; AddDent is done with it before the next call.
CarDamage::Deformed* CarDamage::Track(render::MeshFilter& filter) {
    if (!filter.sharedMesh) return nullptr;
    if (Deformed* d = Kept(filter)) {
        if (filter.sharedMesh == d->dented) return d;
        if (filter.sharedMesh == d->original) {
            // Prepared, or repaired since: the copy starts again from the shared shape.
            d->dented->SetVertices(d->original->vertices());
        } else {
            // Someone swapped the mesh since (a new skin): dent the new one from its own shape.
            d->original = filter.sharedMesh;
            d->dented = std::make_shared<render::Mesh>(*d->original);
        }
        filter.sharedMesh = d->dented;
        return d;
    }
    Deformed d{&filter, filter.sharedMesh, std::make_shared<render::Mesh>(*filter.sharedMesh)};
    filter.sharedMesh = d.dented;
    meshes_.push_back(std::move(d));
    return &meshes_.back();
}

void CarDamage::AddDent(const engine::Transform& car, const std::vector<render::MeshFilter*>& meshes, Vector3 point,
                        Vector3 direction, float depth, float radius) {
    // Written this way round, the test turns away NaN as well as zero and negative values.
    if (!(depth > 0.0f) || !(radius > 0.0f)) return;
    dents_.push_back(Dent{car.InverseTransformPoint(point), depth, radius});
    for (render::MeshFilter* filter : meshes) {
        Deformed* d = filter ? Track(*filter) : nullptr;
        if (!d) continue;
        const engine::Transform* t = filter->transform();
        const Vector3 at = t->InverseTransformPoint(point);
        const Vector3 push = t->InverseTransformDirection(direction).normalized() * depth;
        // Worked on in a list kept between dents and copied back into the mesh's own storage.
        std::vector<Vector3>& vertices = scratch_;
        vertices = d->dented->vertices();
        const std::vector<Vector3>& rest = d->original->vertices();
        bool changed = false;
        for (size_t i = 0; i < vertices.size(); ++i) {
            const float distance = Vector3::Distance(vertices[i], at);
            if (distance >= radius) continue;
            // Full depth at the centre, fading linearly to nothing at the radius: depth 0.2 and
            // radius 0.5 move a vertex 0.25 away by 0.1.
            Vector3 moved = vertices[i] + push * (1.0f - distance / radius);
            if (i < rest.size()) {
                // Measured from the undented shape, so repeated hits can't add up past the limit:
                // an offset of 0.4 is cut to the default 0.3 along its own direction.
                Vector3 offset = moved - rest[i];
                if (offset.magnitude() > maxDisplacement) moved = rest[i] + offset.normalized() * maxDisplacement;
            }
            vertices[i] = moved;
            changed = true;
        }
        if (changed) d->dented->SetVertices(vertices);
    }
}

// The copies stay for the next dent.
void CarDamage::Repair() {
    // A filter that shows some other mesh by now keeps it.
    for (Deformed& d : meshes_)
        if (render::MeshFilter* filter = d.filter.get(); filter && filter->sharedMesh == d.dented)
            filter->sharedMesh = d.original;
    dents_.clear();
}

}  // namespace vehicle
