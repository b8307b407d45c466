#include "scenes/garage/MenuSceneryBuilder.h"

#include <memory>

#include "garage/MenuCamera.h"
#include "garage/MoveMe.h"
#include "garage/RotateMe.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/model/ModelLibrary.h"
#include "platform/render/Shader.h"
#include "scenes/cars/CarDresser.h"
#include "scenes/content/CarModels.h"

namespace scenes {

namespace {

using engine::GameObject;

GameObject* Prop(const std::string& name, engine::Transform* parent, engine::Vector3 size, engine::Color color) {
    GameObject* prop = GameObject::Create(name, parent);
    prop->AddComponent<render::MeshFilter>()->sharedMesh = render::Mesh::CreateBox(size);
    auto material = std::make_shared<render::Material>(render::Shader::Find("Standard"));
    material->name = name;
    material->SetColor(color);
    prop->AddComponent<render::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return prop;
}

}  // namespace

void MenuSceneryBuilder::Build() {
    GameObject* scenery = GameObject::Create("MenuScenery");
    GameObject* stand = GameObject::Create("EmblemStand", scenery->transform());
    stand->transform()->SetLocalPosition({-4.5f, 1.5f, 2.0f});
    Prop("Emblem", stand->transform(), {0.8f, 0.8f, 0.15f}, {0.95f, 0.6f, 0.1f})->transform()->SetLocalPosition({0.3f, 0, 0});
    stand->AddComponent<RotateMe>();

    const auto traffic = model::ModelLibrary::Get(CarModels::kTraffic);
    GameObject* passing = traffic ? CarDresser::Still(*traffic, "PassingCar", scenery->transform())
                                  : Prop("PassingCar", scenery->transform(), {1.8f, 1.2f, 4.2f}, {0.3f, 0.32f, 0.36f});
    passing->transform()->SetLocalPosition({12.0f, traffic ? 0.0f : 0.1f, -40.0f});
    passing->AddComponent<MoveMe>();

    // The scenery's camera belongs to menu scenes of their own; in the garage the main camera shows it.
    GameObject* eye = GameObject::Create("MenuCamera", scenery->transform());
    eye->transform()->SetLocalPosition({0.0f, 3.0f, -12.0f});
    eye->AddComponent<engine::Camera>();
    eye->AddComponent<MenuCamera>();
}

}  // namespace scenes
