#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace render {
class Mesh;
}

namespace scenes {

class RoadPath;

// The road's meshes, laid along its centreline a stretch at a time (so the camera and the fog
// leave out the stretches they do not show): the asphalt, its lines (dashes down the middle, a
// solid line along each edge), the kerbs along both edges (red and white on the bends, grey on
// the straights) and the gravel verges beyond them. All face up, a little over the ground and
// each other so none shows through another.
class RoadMeshes {
public:
    RoadMeshes(const RoadPath& path, float width);

    // The sub-meshes of a stretch, in this order.
    enum Part { kAsphalt, kLines, kRedKerb, kWhiteKerb, kGreyKerb, kVerge, kParts };
    // From `from` to `to` metres along.
    std::shared_ptr<render::Mesh> Stretch(float from, float to) const;

    static constexpr float kRoadLift = 0.02f;
    static constexpr float kKerbWidth = 0.6f;
    static constexpr float kVergeWidth = 3.0f;

private:
    struct Lists {
        std::vector<engine::Vector3> vertices, normals;
        std::vector<engine::Vector2> uv;
        std::vector<std::vector<int>> subMeshes = std::vector<std::vector<int>>(kParts);
    };
    void Lines(Lists& l, float from, float to) const;
    void Kerbs(Lists& l, float from, float to) const;
    // A band between two sides of the centreline from `from` to `to` metres along, at `height`.
    void Band(Lists& l, int subMesh, float sideA, float sideB, float from, float to, float height, float uvMetres) const;
    // The kerb's face towards the road, from the road up to its top.
    void Riser(Lists& l, int subMesh, float side, float from, float to) const;
    bool Bend(float along) const;

    const RoadPath& path_;
    float half_;
    float step_;
    int steps_;
};

}  // namespace scenes
