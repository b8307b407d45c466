/*
 * Makes the boxes and flat colours that the map is put together from. Box adds only the parts
 * asked for, and Paint hands out one shared material per name, so boxes of the same paint use the
 * same object.
 */
#include "scenes/driving/SceneShapes.h"

#include <map>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"

namespace scenes {

engine::GameObject* SceneShapes::Box(engine::Transform* parent, const std::string& name, engine::Vector3 position,
                                     engine::Quaternion rotation, engine::Vector3 size,
                                     const std::shared_ptr<render::Material>& material, Solidity solidity) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPositionAndRotation(position, rotation);
    // Without a material the box has no mesh either, which leaves a bare collider, or an empty
    // object if it is Visual too.
    if (material) {
        // One unit box for every shape, scaled by the object would also scale its children;
        // the mesh is made to size instead.
        go->AddComponent<render::MeshFilter>()->sharedMesh = render::Mesh::CreateBox(size);
        go->AddComponent<render::MeshRenderer>()->SetSharedMaterial(material);
    }
    if (solidity != Solidity::Visual) {
        auto* box = go->AddComponent<physics::BoxCollider>();
        box->SetSize(size);
        // A trigger reports what enters it without blocking it; Solid blocks.
        box->SetTrigger(solidity == Solidity::Trigger);
    }
    return go;
}

std::shared_ptr<render::Material> SceneShapes::Paint(const std::string& name, engine::Color color) {
    static std::map<std::string, std::shared_ptr<render::Material>> made;
    // The name alone is the key: a later call with another colour gets the first one's material
    // unchanged. Recolouring a returned material recolours everything painted with it.
    auto& material = made[name];
    if (!material) {
        material = std::make_shared<render::Material>(render::Shader::Find("Standard"));
        material->name = name;
        material->SetColor(color);
    }
    return material;
}

}  // namespace scenes
