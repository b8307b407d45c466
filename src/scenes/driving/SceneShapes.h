#pragma once
#include <memory>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace render {
class Material;
}

namespace scenes {

// Plain shapes for the driving map: boxes that show (a mesh and a material) and, when asked,
// stand in the way (a box collider of the same size).
class SceneShapes {
public:
    enum class Solidity { Visual, Solid, Trigger };

    static engine::GameObject* Box(engine::Transform* parent, const std::string& name, engine::Vector3 position,
                                   engine::Quaternion rotation, engine::Vector3 size,
                                   const std::shared_ptr<render::Material>& material, Solidity solidity);
    // A box of `size` like Box, showing a model (under assets/models/, its base on the box's
    // floor, stretched to fill it) instead of a plain box, which it falls back to without it.
    static engine::GameObject* Prop(engine::Transform* parent, const std::string& name, engine::Vector3 position,
                                    engine::Quaternion rotation, engine::Vector3 size, const std::string& model,
                                    const std::shared_ptr<render::Material>& fallback, Solidity solidity);
    // A flat colour, made once per name for the run.
    static std::shared_ptr<render::Material> Paint(const std::string& name, engine::Color color);
    // A colour that glows and lets the world show through (`color`'s alpha), for markers.
    static std::shared_ptr<render::Material> Glow(const std::string& name, engine::Color color);
};

}  // namespace scenes
