/*
 * Assembles three things under one root object: an emblem on a stand, a passing car and a camera.
 * Finish makes a material, Prop puts it with a mesh on a new child object, and both the emblem and
 * the box form of the car come from these two. Build places each piece before adding the component
 * that drives it, so RotateMe, MoveMe and MenuCamera find their object already in position.
 */
#include "scenes/garage/MenuSceneryBuilder.h"

#include <memory>

#include "garage/MenuCamera.h"
#include "garage/MoveMe.h"
#include "garage/RotateMe.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/model/ModelLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "scenes/cars/CarDresser.h"
#include "scenes/content/CarModels.h"

namespace scenes {

namespace {

using engine::GameObject;

// Makes a new material on each call, so a later change to one prop's colour cannot leak into
// another; the emblem's two faces get one each.
std::shared_ptr<render::Material> Finish(const std::string& name, engine::Color color, float metallic,
                                         float smoothness) {
    auto material = std::make_shared<render::Material>(render::Shader::Find("Standard"));
    material->name = name;
    material->SetColor(color);
    material->SetFloat("_Metallic", metallic);
    material->SetFloat("_Glossiness", smoothness);
    return material;
}

GameObject* Prop(const std::string& name, engine::Transform* parent, std::shared_ptr<render::Mesh> mesh,
                 std::shared_ptr<render::Material> material) {
    GameObject* prop = GameObject::Create(name, parent);
    prop->AddComponent<render::MeshFilter>()->sharedMesh = std::move(mesh);
    prop->AddComponent<render::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return prop;
}

// The studio's badge that tumbles over the garage: an enamelled disc in a chrome ring, its face
// towards the garage's camera, rather than a bare box.
void Badge(engine::Transform* stand) {
    GameObject* badge = GameObject::Create("Emblem", stand);
    badge->transform()->SetLocalPosition({0.3f, 0, 0});
    // A cylinder's axis is its local Y, so a quarter turn about X lays that axis along the stand's
    // Z and stands the disc on edge.
    badge->transform()->SetLocalEulerAngles({90, 0, 0});
    Prop("Ring", badge->transform(), render::Mesh::CreateCylinder(0.45f, 0.08f, 40),
         Finish("Emblem ring", {0.86f, 0.87f, 0.9f, 1}, 1.0f, 0.8f));
    // One thin disc for each side of the ring. The ring is 0.08 thick and so ends at 0.04; a face
    // 0.02 thick centred at 0.035 ends at 0.045, which leaves it 0.005 proud of the ring and keeps
    // the two surfaces from flickering through each other.
    for (float face : {-1.0f, 1.0f})
        Prop("Face", badge->transform(), render::Mesh::CreateCylinder(0.37f, 0.02f, 40),
             Finish("Emblem face", {0.95f, 0.55f, 0.08f, 1}, 0.3f, 0.6f))
            ->transform()
            ->SetLocalPosition({0, face * 0.035f, 0});
}

}  // namespace

void MenuSceneryBuilder::Build() {
    GameObject* scenery = GameObject::Create("MenuScenery");
    GameObject* stand = GameObject::Create("EmblemStand", scenery->transform());
    stand->transform()->SetLocalPosition({-4.5f, 1.5f, 2.0f});
    Badge(stand->transform());
    // The component sits on the stand and not on the badge, which hangs 0.3 to the side and
    // follows the stand.
    stand->AddComponent<RotateMe>();

    const auto traffic = model::ModelLibrary::Get(CarModels::kTraffic);
    // Without the traffic model a plain box takes the car's place, so the code below has an object
    // to position and move in either case.
    GameObject* passing = traffic
                              ? CarDresser::Still(*traffic, "PassingCar", scenery->transform())
                              : Prop("PassingCar", scenery->transform(), render::Mesh::CreateBox({1.8f, 1.2f, 4.2f}),
                                     Finish("PassingCar", {0.3f, 0.32f, 0.36f, 1}, 0.0f, 0.3f));
    passing->transform()->SetLocalPosition({12.0f, traffic ? 0.0f : 0.1f, -40.0f});
    passing->AddComponent<MoveMe>();

    // The scenery's camera belongs to menu scenes of their own; in the garage the main camera shows it.
    GameObject* eye = GameObject::Create("MenuCamera", scenery->transform());
    eye->transform()->SetLocalPosition({0.0f, 3.0f, -12.0f});
    eye->AddComponent<engine::Camera>();
    eye->AddComponent<MenuCamera>();
}

}  // namespace scenes
