#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Matrix4x4.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {
class Transform;
}

namespace render {

// Scenery that never moves, gathered into few meshes: every mesh added is carried into world
// space and joined to the others of its square of the ground (`cellSize` metres a side). Parts
// in plain matte colours (no picture, no glow, nothing to see through) become one sub-mesh with
// their colours in its vertices and one white matte material; every other material keeps a
// sub-mesh of its own. Each square becomes one object with one renderer, so a forest costs a
// draw call or two per square, the camera and the sun's shadow pass each skip the squares they do
// not see, and no object stands per tree.
class StaticBatch {
public:
    explicit StaticBatch(float cellSize) : cellSize_(cellSize) {}

    // `materials` one per sub-mesh of `mesh` (the last repeats for any more).
    void Add(const Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials,
             const engine::Matrix4x4& toWorld);
    // One object per square under `parent`, named `name` and the square, drawn no further than
    // `drawDistance` from the eye (0: as far as the view reaches); returns how many.
    int Build(engine::Transform* parent, const std::string& name, float drawDistance = 0.0f);
    size_t vertexCount() const;

private:
    struct Part {
        std::vector<engine::Vector3> vertices, normals;
        std::vector<engine::Vector2> uv;
        std::vector<engine::Color> colors;
        std::map<const Material*, std::vector<int>> triangles;
        std::vector<std::shared_ptr<Material>> materials;  // in the order first used
    };
    // Whether a material's look can go into its vertices' colours.
    static bool Plain(const Material& material);
    const std::shared_ptr<Material>& Painted();
    std::shared_ptr<Material> painted_;
    float cellSize_;
    std::map<std::pair<int, int>, Part> cells_;
};

}  // namespace render
