#include "scenes/garage/ShowroomBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Quaternion;

std::shared_ptr<render::Material> Surface(const char* name, engine::Color color, float metallic, float smoothness) {
    auto m = std::make_shared<render::Material>(render::Shader::Find("Standard"));
    m->name = name;
    m->SetColor(color);
    m->SetFloat("_Metallic", metallic);
    m->SetFloat("_Glossiness", smoothness);
    return m;
}

void Show(GameObject* go, std::shared_ptr<render::Mesh> mesh, std::shared_ptr<render::Material> material, bool casts) {
    go->AddComponent<render::MeshFilter>()->sharedMesh = std::move(mesh);
    auto* r = go->AddComponent<render::MeshRenderer>();
    r->SetSharedMaterial(std::move(material));
    r->castShadows = casts;
}

// The floor's top is at height 0, for the car on show to stand on.
void BuildFloor() {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetLocalPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<physics::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
    GameObject* tiles = GameObject::Create("FloorSurface", floor->transform());
    Show(tiles, render::Mesh::CreateBox({80.0f, 1.0f, 80.0f}), Surface("ShowroomFloor", {0.42f, 0.43f, 0.45f, 1.0f}, 0.0f, 0.65f),
         false);
    GameObject* turntable = GameObject::Create("Turntable");
    turntable->transform()->SetLocalPosition({0.0f, -0.02f, 0.0f});
    Show(turntable, render::Mesh::CreateCylinder(3.4f, 0.05f, 48), Surface("Turntable", {0.34f, 0.35f, 0.37f, 1.0f}, 0.4f, 0.6f),
         false);
    GameObject* rim = GameObject::Create("TurntableRim");
    rim->transform()->SetLocalPosition({0.0f, -0.03f, 0.0f});
    Show(rim, render::Mesh::CreateCylinder(3.55f, 0.04f, 48), Surface("TurntableRim", {0.75f, 0.76f, 0.78f, 1.0f}, 1.0f, 0.85f),
         false);
}

void BuildLight() {
    GameObject* sun = GameObject::Create("Sun");
    // High and to the camera's left, so the car's side towards it is lit and its shadow falls
    // behind it on the turntable.
    sun->transform()->SetRotation(Quaternion::Euler(45.0f, 300.0f, 0.0f));
    sun->AddComponent<render::Light>()->intensity = 1.05f;
    auto* sky = sun->AddComponent<render::Environment>();
    sky->values.skyTop = {0.24f, 0.42f, 0.74f, 1.0f};
    sky->values.skyHorizon = {0.8f, 0.85f, 0.9f, 1.0f};
    sky->values.ground = {0.3f, 0.3f, 0.32f, 1.0f};
    sky->values.fogStart = 14.0f;
    sky->values.fogEnd = 45.0f;
}

}  // namespace

void ShowroomBuilder::Build(GameObject* cars) {
    BuildFloor();
    BuildLight();
    if (cars) cars->transform()->SetRotation(Quaternion::Euler(0.0f, 215.0f, 0.0f));
}

}  // namespace scenes
