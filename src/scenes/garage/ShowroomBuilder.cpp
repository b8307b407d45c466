/*
 * Sets up the garage's showroom in three independent steps, floor, surroundings and light, and
 * then turns the cars' parent object. The floor and the surroundings take their models from the
 * model library and cope with absent ones: the floor falls back to a plain slab, while a missing
 * prop is left out. Everything is centred on the origin, which is where the turntable lies and
 * where the surrounding props face, so moving the car's place means moving all of these.
 */
#include "scenes/garage/ShowroomBuilder.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/model/ModelInstance.h"
#include "platform/model/ModelLibrary.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/StaticBatch.h"
#include "scenes/content/PropModels.h"
#include "scenes/shared/ModelParts.h"

namespace scenes {

namespace {

using engine::GameObject;

constexpr float kSurroundingsCell = 40.0f;
using engine::Quaternion;

std::shared_ptr<render::Material> Surface(const char* name, engine::Color color, float metallic, float smoothness) {
    auto m = std::make_shared<render::Material>(render::Shader::Find("Standard"));
    m->name = name;
    m->SetColor(color);
    m->SetFloat("_Metallic", metallic);
    m->SetFloat("_Glossiness", smoothness);
    return m;
}

// Gives an object its mesh and material. The floor pieces pass false for `casts`, as they lie flat
// at ground level and have nothing below them to shade.
void Show(GameObject* go, std::shared_ptr<render::Mesh> mesh, std::shared_ptr<render::Material> material, bool casts) {
    go->AddComponent<render::MeshFilter>()->sharedMesh = std::move(mesh);
    auto* r = go->AddComponent<render::MeshRenderer>();
    r->SetSharedMaterial(std::move(material));
    r->castShadows = casts;
}

// The floor's top is at height 0, for the car on show to stand on.
void BuildFloor() {
    if (const auto slabs = model::ModelLibrary::Get(PropModels::kShowroomFloor)) {
        GameObject* floor = model::ModelInstance::Create(*slabs, "Floor");
        // The solids come from the same model at zero offset and no rotation, so that what the car
        // stands on matches the slabs that are drawn.
        ModelParts::AddSolids(floor->transform(), "FloorSolid", *slabs, engine::Vector3::zero(),
                              Quaternion::identity());
    } else {
        GameObject* floor = GameObject::Create("Floor");
        // The slab is 1 thick and centred on its position, so -0.5 puts its top at exactly 0. A
        // change of thickness needs half of it here.
        floor->transform()->SetLocalPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<physics::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
        // The drawn surface is a child with the same thickness, so its top matches the collider's.
        // It reaches 40 units from the middle, the solid part 20, which leaves visible ground
        // under the props further out.
        Show(GameObject::Create("FloorSurface", floor->transform()), render::Mesh::CreateBox({80.0f, 1.0f, 80.0f}),
             Surface("ShowroomFloor", {0.42f, 0.43f, 0.45f, 1.0f}, 0.0f, 0.65f), false);
    }
    GameObject* turntable = GameObject::Create("Turntable");
    // With a thickness of 0.05 the disc's top comes to 0.005, just above the floor's, so the two
    // surfaces do not coincide and flicker.
    turntable->transform()->SetLocalPosition({0.0f, -0.02f, 0.0f});
    Show(turntable, render::Mesh::CreateCylinder(3.4f, 0.05f, 48),
         Surface("Turntable", {0.34f, 0.35f, 0.37f, 1.0f}, 0.4f, 0.6f), false);
    GameObject* rim = GameObject::Create("TurntableRim");
    rim->transform()->SetLocalPosition({0.0f, -0.03f, 0.0f});
    Show(rim, render::Mesh::CreateCylinder(3.55f, 0.04f, 48),
         Surface("TurntableRim", {0.75f, 0.76f, 0.78f, 1.0f}, 1.0f, 0.85f), false);
}

// Lamps at the floor's corners, trees and the town's buildings round it, all facing the car, so
// the camera turning round the car always sees a place behind it; batched, as nothing moves.
void BuildSurroundings() {
    struct Placed {
        const char* model;
        float x, z;
    };
    // Positions on the ground in world units, with the origin as the middle. The facing is worked
    // out from the position, so a new entry needs no angle; it must not stand at the origin, where
    // there is no direction to face.
    static constexpr Placed kAround[] = {
        {PropModels::kLampPost, -12.0f, 12.0f},    {PropModels::kLampPost, 12.0f, 12.0f},
        {PropModels::kLampPost, -12.0f, -12.0f},   {PropModels::kLampPost, 12.0f, -12.0f},
        {PropModels::kRoundTree, -15.0f, 15.0f},   {PropModels::kRoundTree, 16.0f, 18.0f},
        {PropModels::kPineTree, -21.0f, 5.0f},     {PropModels::kRoundTree, 20.0f, -8.0f},
        {PropModels::kPineTree, 24.0f, 6.0f},      {PropModels::kRoundTree, -19.0f, -14.0f},
        {PropModels::kPineTree, 4.0f, 24.0f},      {PropModels::kPineTree, -6.0f, -22.0f},
        {PropModels::kOffice, -10.0f, 38.0f},      {PropModels::kBrickBlock, 14.0f, 34.0f},
        {PropModels::kShop, 32.0f, 18.0f},         {PropModels::kHouse, -32.0f, 20.0f},
        {PropModels::kHouse, -35.0f, -6.0f},       {PropModels::kOffice, 36.0f, -16.0f},
        {PropModels::kBrickBlock, -22.0f, -32.0f}, {PropModels::kShop, 18.0f, -34.0f},
    };
    GameObject* around = GameObject::Create("ShowroomSurroundings");
    render::StaticBatch batch(kSurroundingsCell);
    for (const Placed& p : kAround) {
        const auto m = model::ModelLibrary::Get(p.model);
        // A model the library does not have is passed over and the remaining props still go into
        // the batch.
        if (!m) continue;
        // The heading from the prop back to the origin, measured from +Z towards +X and turned
        // from radians into degrees. For the lamp at (12, 12), atan2(-12, -12) gives -135 degrees,
        // whose forward direction is about (-0.71, -0.71), straight at the middle.
        const float yaw = std::atan2(-p.x, -p.z) * 57.29578f;
        ModelParts::Batch(
            batch, *m,
            engine::Matrix4x4::TRS({p.x, 0.0f, p.z}, Quaternion::Euler(0.0f, yaw, 0.0f), engine::Vector3::one()));
    }
    // Comes after the loop, as the batch has to hold all its parts before it is turned into
    // objects under `around`.
    batch.Build(around->transform(), "Surroundings");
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
    // The buildings stand some 35 to 40 units from the middle, between the fog's start and end, so
    // they are softened without vanishing. Props moved beyond 80 would be lost in it.
    sky->values.fogStart = 20.0f;
    sky->values.fogEnd = 80.0f;
}

}  // namespace

void ShowroomBuilder::Build(GameObject* cars) {
    BuildFloor();
    BuildSurroundings();
    BuildLight();
    // `cars` may be null, and then the showroom is built with nothing turned. The rotation goes on
    // the parent object, so what hangs under it turns along. A yaw of 215 points its forward axis
    // to about (-0.57, -0.82) in X and Z, 35 degrees off straight -Z.
    if (cars) cars->transform()->SetRotation(Quaternion::Euler(0.0f, 215.0f, 0.0f));
}

}  // namespace scenes
