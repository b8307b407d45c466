/*
 * Builds the boxes and flat-coloured materials that the driving map is put together from. Prop
 * rests on Box: it has Box make the object and its collider, then hangs a model under it, scaled
 * to fill the same size. Glow and Paint each keep their own table of materials by name, so shapes
 * that ask for one name share one material.
 */
#include "scenes/driving/SceneShapes.h"

#include <map>

#include "platform/engine/GameObject.h"
#include "platform/model/ModelInstance.h"
#include "platform/model/ModelLibrary.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "scenes/shared/ModelParts.h"

namespace scenes {

engine::GameObject* SceneShapes::Box(engine::Transform* parent, const std::string& name, engine::Vector3 position,
                                     engine::Quaternion rotation, engine::Vector3 size,
                                     const std::shared_ptr<render::Material>& material, Solidity solidity) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPositionAndRotation(position, rotation);
    if (material) {
        // One unit box for every shape, scaled by the object would also scale its children;
        // the mesh is made to size instead.
        go->AddComponent<render::MeshFilter>()->sharedMesh = render::Mesh::CreateBox(size);
        go->AddComponent<render::MeshRenderer>()->SetSharedMaterial(material);
    }
    // Visual gets no collider, while Solid and Trigger get the same box and differ only in the
    // trigger flag.
    if (solidity != Solidity::Visual) {
        auto* box = go->AddComponent<physics::BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(solidity == Solidity::Trigger);
    }
    return go;
}

engine::GameObject* SceneShapes::Prop(engine::Transform* parent, const std::string& name, engine::Vector3 position,
                                      engine::Quaternion rotation, engine::Vector3 size, const std::string& model,
                                      const std::shared_ptr<render::Material>& fallback, Solidity solidity) {
    const std::shared_ptr<const model::Model> look = model::ModelLibrary::Get(model);
    if (!look) return Box(parent, name, position, rotation, size, fallback, solidity);
    // Without a material Box leaves out the mesh but still adds the collider at full size. The
    // stretch goes on the child, so it never reaches that collider.
    engine::GameObject* go = Box(parent, name, position, rotation, size, nullptr, solidity);
    const render::Bounds box = ModelParts::Box(*look);
    const engine::Vector3 own = box.size();
    // A side of a millimetre or less keeps scale 1, since dividing by it would blow the model up
    // or give infinity.
    auto fit = [](float want, float have) { return have > 1e-3f ? want / have : 1.0f; };
    engine::GameObject* shown = model::ModelInstance::Create(*look, name + " model", go->transform());
    shown->transform()->SetLocalScale({fit(size.x, own.x), fit(size.y, own.y), fit(size.z, own.z)});
    // The box reaches size.y / 2 below its centre, and the model's scaled lowest point has to land
    // there. With size.y 2, own.y 4 and min y 1 the scale is 0.5 and the shift -1 - 0.5 = -1.5, so
    // the base ends at 0.5 - 1.5 = -1.
    shown->transform()->SetLocalPosition({0.0f, -size.y * 0.5f - box.min().y * fit(size.y, own.y), 0.0f});
    return go;
}

std::shared_ptr<render::Material> SceneShapes::Glow(const std::string& name, engine::Color color) {
    static std::map<std::string, std::shared_ptr<render::Material>> made;
    // A new name inserts an empty pointer, filled in through this reference. A later call with the
    // same name and another colour gets the first colour back.
    auto& material = made[name];
    if (!material) {
        material = std::make_shared<render::Material>(render::Shader::Find("Standard"));
        material->name = name;
        material->SetColor(color);
        material->SetFloat("_Glossiness", 0.2f);
        material->SetColor("_EmissionColor", {color.r * 0.9f, color.g * 0.9f, color.b * 0.9f, 1.0f});
    }
    return material;
}

std::shared_ptr<render::Material> SceneShapes::Paint(const std::string& name, engine::Color color) {
    static std::map<std::string, std::shared_ptr<render::Material>> made;
    auto& material = made[name];
    if (!material) {
        material = std::make_shared<render::Material>(render::Shader::Find("Standard"));
        material->name = name;
        material->SetColor(color);
        material->SetFloat("_Glossiness", 0.25f);  // painted concrete and wood, not lacquer
    }
    return material;
}

}  // namespace scenes
