#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace render {
class Mesh;
}

namespace scenes {

class RoadPath;

// The road's meshes, laid along its centreline a stretch at a time (so the camera and the fog
// leave out the stretches they do not show): the asphalt, darker where the wheels of each lane
// roll, its lines (dashes down the middle, a solid line along each edge), the kerbs along both
// edges (red and white on the bends, grey on the straights) and the gravel verges beyond them.
// Each stretch is one mesh in one colour of paint per vertex (drawn with a white material, one
// call); all face up, a little over the ground and each other so none shows through another.
class RoadMeshes {
public:
    RoadMeshes(const RoadPath& path, float width);

    // From `from` to `to` metres along.
    std::shared_ptr<render::Mesh> Stretch(float from, float to) const;

    static constexpr float kRoadLift = 0.02f;
    static constexpr float kKerbWidth = 0.6f;
    static constexpr float kVergeWidth = 3.0f;

private:
    struct Lists {
        std::vector<engine::Vector3> vertices, normals;
        std::vector<engine::Vector2> uv;
        std::vector<engine::Color> colors;
        std::vector<int> triangles;
    };
    // A band between two sides of the centreline from `from` to `to` metres along, at `height`,
    // its colour going from `a` at the first side to `b` at the second.
    void Band(Lists& l, float sideA, float sideB, engine::Color a, engine::Color b, float from, float to,
              float height) const;
    // The kerb's face towards the road, from the road up to its top.
    void Riser(Lists& l, float side, engine::Color color, float from, float to) const;
    void Asphalt(Lists& l, float from, float to) const;
    void Lines(Lists& l, float from, float to) const;
    void Kerbs(Lists& l, float from, float to) const;
    bool Bend(float along) const;

    // Where the bands change direction: every 2 m round the bends, every 8 m along the straights.
    std::vector<float> stations_;
    // The stations from `from` to `to`, both ends included.
    void Stations(float from, float to, std::vector<float>& out) const;

    const RoadPath& path_;
    float half_;
};

}  // namespace scenes
