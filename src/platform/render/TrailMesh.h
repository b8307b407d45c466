#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace render {

class Mesh;

// A flat ribbon along the path its object moves: every `minVertexDistance` a new pair of
// vertices `width` apart is laid across the path, `lift` above it, so a skid leaves a mark on
// the road. The ribbon stays where it was laid however the object moves afterwards. It holds at
// most `maxPoints` points; a full ribbon stops growing. Uses the MeshFilter and MeshRenderer on
// its object (adds them when missing).
class TrailMesh : public engine::Component {
public:
    float width = 0.25f;
    float minVertexDistance = 0.15f;
    float lift = 0.02f;
    int maxPoints = 128;

    void Awake() override;
    void LateUpdate() override;

    // What Awake does, callable before it: finds or adds the filter and renderer, makes the mesh
    // and sizes every list for maxPoints, so laying the ribbon allocates nothing (a pool readies
    // its marks with the scene, while they are still switched off). Done once.
    void Prepare();

    // Forgets the path (a reused mark starts again where its object now is).
    void Clear();
    int pointCount() const { return static_cast<int>(points_.size()); }
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

private:
    void Add(engine::Vector3 point);
    void Reserve();
    void Rebuild();

    std::vector<engine::Vector3> points_;  // world space
    // The last ribbon built, copied into the mesh; kept so the next build reuses the storage.
    std::vector<engine::Vector3> vertices_;
    std::vector<int> triangles_;
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace render
