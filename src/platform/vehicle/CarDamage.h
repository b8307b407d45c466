#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Transform;
}
namespace render {
class Mesh;
class MeshFilter;
}  // namespace render

namespace vehicle {

// The dents of one car: pushes the vertices of its body meshes in around a hit and puts them
// back on repair. A mesh is dented in a copy of its own, so cars that share a mesh do not share
// their dents; the car shows the shared mesh until its first dent and again after a repair. The
// copies are made by Prepare (as the car is made), kept through repairs and set back to the
// shared shape for the next dent, so a hit takes nothing from the heap.
class CarDamage {
public:
    struct Dent {
        engine::Vector3 point;  // in the car's frame
        float depth;
        float radius;
    };

    // How far in the body may be pushed in one place, however many hits land there.
    float maxDisplacement = 0.3f;

    // `point` and `direction` in the world; `car` is the car's root, whose frame the record uses.
    void AddDent(const engine::Transform& car, const std::vector<render::MeshFilter*>& meshes, engine::Vector3 point,
                 engine::Vector3 direction, float depth, float radius);
    // Makes what denting these meshes needs: their copies, and room for dents.
    void Prepare(const std::vector<render::MeshFilter*>& meshes);
    // Every dented mesh back as it was.
    void Repair();
    const std::vector<Dent>& dents() const { return dents_; }

private:
    struct Deformed {
        engine::Ref<render::MeshFilter> filter;
        std::shared_ptr<render::Mesh> original;
        std::shared_ptr<render::Mesh> dented;
    };
    Deformed* Track(render::MeshFilter& filter);
    Deformed* Kept(const render::MeshFilter& filter);

    std::vector<Deformed> meshes_;
    std::vector<Dent> dents_;
    std::vector<engine::Vector3> scratch_;  // a mesh's vertices while a dent is pressed in
};

}  // namespace vehicle
