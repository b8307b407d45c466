#pragma once
#include <string>
#include <vector>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Bounds.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace model {
struct Model;
}
namespace render {
class StaticBatch;
}

namespace scenes {

// What the scenes take from a prop's model besides its looks: its solid parts, which a model
// gives as empty nodes named "Collider..." (the box of the node's scale, centred on the node, as
// an artist marks the trunk of a tree or the posts of a gantry), and its footprint on the ground.
class ModelParts {
public:
    struct Solid {
        engine::Vector3 centre, size;
        engine::Quaternion rotation;
    };
    // In the model's own space.
    static std::vector<Solid> Solids(const model::Model& model);
    // The radius of the circle round the model's origin that holds all of it seen from above.
    static float Footprint(const model::Model& model);
    // The box round all of its meshes, in its own space.
    static render::Bounds Box(const model::Model& model);
    // A node's placement in the model's own space.
    static engine::Matrix4x4 NodeToModel(const model::Model& model, int node);
    // Every mesh of the model, placed by `place`, into the batch.
    static void Batch(render::StaticBatch& batch, const model::Model& model, const engine::Matrix4x4& place);
    // Box colliders for the solid parts, under `parent`, placed by `place` (no scale).
    static void AddSolids(engine::Transform* parent, const std::string& name, const model::Model& model,
                          engine::Vector3 position, engine::Quaternion rotation,
                          engine::Vector3 scale = engine::Vector3::one());

    static constexpr const char* kSolidPrefix = "Collider";
};

}  // namespace scenes
