#include "scenes/driving/CarDetailsBuilder.h"

#include "driving/EngineSound.h"
#include "driving/MirrorReflection.h"
#include "driving/SkidMarkPool.h"
#include "driving/SkidMarks.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/legacy/VehicleController.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/TrailMesh.h"
#include "platform/vehicle/CarController.h"
#include "scenes/cars/CarDresser.h"
#include "scenes/content/CarModels.h"
#include "scenes/driving/DrivingSounds.h"

namespace scenes {

namespace {

using engine::GameObject;

// Built on the first call and shared by all skid marks from then on, so a change to it shows on
// every mark at once.
const std::shared_ptr<render::Material>& SkidMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<render::Material>(render::Shader::Find("Unlit/Color"));
        m->name = "Skid";
        m->SetColor("_Color", {0.05f, 0.05f, 0.05f, 0.8f});
        return m;
    }();
    return material;
}

// The prefab holds a recipe: the mesh filter, renderer and trail of a mark are made when the
// function runs for a given parent, not here.
engine::Prefab SkidMarkPrefab() {
    return engine::Prefab("SkidMark", [](engine::Transform* parent) {
        GameObject* mark = GameObject::Create("SkidMark", parent);
        mark->AddComponent<render::MeshFilter>();
        mark->AddComponent<render::MeshRenderer>()->SetSharedMaterial(SkidMaterial());
        mark->AddComponent<render::TrailMesh>()->width = 0.22f;
        return mark;
    });
}

// On the driver's wing mirror, where the model puts its glass: facing back, towards the chase
// camera above and behind, so it shows the road behind the car. A model without the place has no
// mirror, rather than one hanging in the air.
void AddMirror(GameObject* car) {
    engine::Transform* place = car->transform()->Find(std::string(CarDresser::kShell) + "/" + CarModels::kMirror);
    if (!place) return;
    GameObject* mirror = GameObject::Create("RearMirror", place);
    mirror->AddComponent<render::MeshFilter>()->sharedMesh = render::Mesh::CreateBox({1.0f, 0.01f, 1.0f});
    auto material = std::make_shared<render::Material>(render::Shader::Find("FX/MirrorReflection"));
    material->name = "RearMirror";
    auto* renderer = mirror->AddComponent<render::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    // The glass is a few pixels on the screen from the chase camera: a smaller picture of what it
    // reflects looks the same there and costs a quarter of the filling.
    mirror->AddComponent<MirrorReflection>()->m_TextureSize = 128;
}

void AddSkidMarks(GameObject* car, const engine::Prefab& prefab) {
    for (physics::WheelCollider* wheel : car->GetComponentsInChildren<physics::WheelCollider>(true)) {
        GameObject* holder = wheel->gameObject();
        auto* sound = holder->AddComponent<audio::AudioSource>();
        sound->clip = DrivingSounds::TyreSkid();
        sound->loop = true;
        sound->playOnAwake = false;
        sound->volume = 0.4f;
        sound->effect = true;
        auto* skids = holder->AddComponent<SkidMarks>();
        skids->CorrespondingCollider = wheel;
        skids->skidMarkTemplate = prefab;
        skids->skidSound = sound;
        // A little above the tyre model's grip limit, so ordinary cornering leaves no marks.
        skids->onSlip = 0.25f;
        skids->offSlip = 0.12f;
    }
}

// On the car's root, so the hum is heard where the car is.
void AddEngineSound(GameObject* car) {
    auto* controller = car->GetComponent<vehicle::CarController>();
    // A car without this controller gets neither the hum nor its audio source, while its other
    // details are added as usual.
    if (!controller) return;
    auto* source = car->AddComponent<audio::AudioSource>();
    source->clip = DrivingSounds::EngineHum();
    source->loop = true;
    source->playOnAwake = false;
    source->volume = 0.35f;
    // Fully positional, so the loudness follows the distance to the listener; within minDistance
    // the hum is not weakened.
    source->spatialBlend = 1.0f;
    source->minDistance = 4.0f;
    source->maxDistance = 80.0f;
    auto* hum = car->AddComponent<EngineSound>();
    hum->source = source;
    hum->car = controller;
}

}  // namespace

void CarDetailsBuilder::Build(GameObject* carsContainer) {
    if (!carsContainer) return;
    // The same prefab goes to the pool and to each wheel's template, so the marks prepared ahead
    // are of the kind the wheels ask for.
    const engine::Prefab prefab = SkidMarkPrefab();
    // Made with the scene: a skid while driving takes a mark rather than building one.
    SkidMarkPool::Prepare(prefab);
    engine::Transform* cars = carsContainer->transform();
    for (int i = 0; i < cars->childCount(); ++i) {
        GameObject* car = cars->GetChild(i)->gameObject();
        AddMirror(car);
        AddSkidMarks(car, prefab);
        AddEngineSound(car);
        car->AddComponent<legacy::VehicleController>()->setsDrivingValues = false;
    }
}

}  // namespace scenes
