#pragma once
#include <memory>

namespace render {
class Mesh;
}

namespace scenes {

// The grass, a square of ground at a time: a grid facing up at height 0, its vertices painted in
// soft patches of lighter and darker green (waves of a few tens of metres, the same for the same
// place on every run), so the ground needs no picture to look alive.
class GroundMesh {
public:
    // The square from (x, z) to (x + size, z + size), `cells` grid squares a side.
    static std::shared_ptr<render::Mesh> Tile(float x, float z, float size, int cells);
};

}  // namespace scenes
