/*
 * Turns a loaded car model into the visible parts of a car. Measure comes first and fills the
 * definition from the model's nodes; the car is then built from that definition, and Dress hangs
 * the shell, lamps and tyres on it. Both steps use GroundHeight, which keeps the collider box and
 * the visible body at the same height. Dress hands back the wheel pivots, and FitRim puts rims on
 * them afterwards. Still needs no definition and works on the model's own nodes.
 */
#include "scenes/cars/CarDresser.h"

#include "platform/engine/GameObject.h"
#include "platform/model/Model.h"
#include "platform/model/ModelInstance.h"
#include "platform/model/ModelLibrary.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/BrakeLights.h"
#include "platform/vehicle/LightBar.h"
#include "scenes/content/CarModels.h"
#include "scenes/driving/SceneShapes.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

constexpr float kGravity = 9.81f;

// Walks the whole tree below `go`. Whatever is attached later has to take its layer itself, as
// FitRim does.
void SetLayerBelow(GameObject* go, int layer) {
    go->SetLayer(layer);
    engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayerBelow(t->GetChild(i)->gameObject(), layer);
}

// The model's body with the tyres on the wheels; what is not the body's (the wheels' empty
// places) goes.
GameObject* PlaceShell(GameObject* car, const model::Model& m, const vehicle::CarDefinition& d) {
    GameObject* shell = model::ModelInstance::Create(m, CarDresser::kShell, car->transform());
    shell->SetName(CarDresser::kShell);
    shell->transform()->SetLocalPosition({0.0f, CarDresser::GroundHeight(d), 0.0f});
    shell->transform()->SetLocalRotation(Quaternion::identity());
    // The car has wheel objects of the same names directly under its root, and FitTyres puts the
    // tyres there, so the shell's copies would only stay empty.
    for (const char* wheel : CarModels::kWheels)
        if (engine::Transform* place = shell->transform()->Find(wheel))
            GameObject::DestroyImmediate(place->gameObject());
    return shell;
}

// Under each wheel's model (which the car keeps on the wheel's pose): a pivot turned to face out
// and scaled to the wheel, with the tyre on it.
std::vector<engine::Transform*> FitTyres(GameObject* car, const vehicle::CarDefinition& d) {
    std::vector<engine::Transform*> pivots;
    const std::shared_ptr<const model::Model> tyre = model::ModelLibrary::Get(CarModels::kTyre);
    // A wheel a tenth larger than kTyreRadius gives 1.1. The pivot is scaled on all three axes, so
    // the tyre grows wider as well, and so do the rims hung on the pivot later.
    const float scale = d.wheelRadius / CarModels::kTyreRadius;
    for (const char* name : CarModels::kWheels) {
        engine::Transform* wheel = car->transform()->Find(name);
        engine::Transform* holder = wheel ? wheel->Find("Model") : nullptr;
        // A wheel without a "Model" child is passed over, so the list can be shorter than kWheels
        // and an index in it need not match one there.
        if (!holder) continue;
        GameObject* pivot = GameObject::Create("Wheel", holder);
        // The side is read from the last letter of the name: a left wheel's name has to end in L,
        // or its tyre faces inwards.
        const bool left = std::string(name).back() == 'L';
        pivot->transform()->SetLocalRotation(left ? Quaternion::Euler(0, 180, 0) : Quaternion::identity());
        pivot->transform()->SetLocalScale({scale, scale, scale});
        if (tyre)
            model::ModelInstance::Create(*tyre, "Tyre", pivot->transform());
        else
            SceneShapes::Box(pivot->transform(), "Tyre", pivot->transform()->position(), pivot->transform()->rotation(),
                             {0.26f, 0.7f, 0.7f}, SceneShapes::Paint("Tyre", {0.08f, 0.08f, 0.08f}),
                             SceneShapes::Solidity::Visual);
        pivots.push_back(pivot->transform());
    }
    return pivots;
}

// Each lamp is optional. Without brake lamps the car gets no BrakeLights component, and without
// indicators `dressed.indicators` stays null, which callers have to check. Both start switched
// off.
void WireLamps(GameObject* car, GameObject* shell, CarDresser::Dressed& dressed) {
    if (engine::Transform* brake = shell->transform()->Find(CarModels::kBrakeLights)) {
        brake->gameObject()->SetActive(false);
        car->AddComponent<vehicle::BrakeLights>()->lamps = brake->gameObject();
    }
    if (engine::Transform* blink = shell->transform()->Find(CarModels::kIndicators)) {
        blink->gameObject()->SetActive(false);
        dressed.indicators = blink->gameObject();
    }
    // The bar alternates between two objects, so a model with only one of them gets no LightBar.
    engine::Transform* red = shell->transform()->Find(CarModels::kLightBarRed);
    engine::Transform* blue = shell->transform()->Find(CarModels::kLightBarBlue);
    if (red && blue) {
        auto* bar = car->AddComponent<vehicle::LightBar>();
        bar->first = red->gameObject();
        bar->second = blue->gameObject();
    }
}

}  // namespace

// Starts at the wheel mount and goes down by the spring's remaining travel and the wheel's radius.
// With mass 1200, spring 30000, travel 0.2, mount 0.5 and radius 0.35, the sag is 0.098, the wheel
// hangs 0.102 below its mount and the ground lies at 0.048.
float CarDresser::GroundHeight(const vehicle::CarDefinition& d) {
    // The springs take a quarter of the car's weight each.
    const float sag = d.mass * kGravity * 0.25f / d.suspensionSpring;
    // The sag is capped at the full travel: a car too heavy for its springs rests on the stops
    // with a hang of 0, never a negative one.
    const float hang = d.suspensionDistance - std::min(sag, d.suspensionDistance);
    return d.wheelMountHeight - hang - d.wheelRadius;
}

void CarDresser::Measure(const model::Model& m, vehicle::CarDefinition& d) {
    const int fl = m.FindNode(CarModels::kWheels[0]), fr = m.FindNode(CarModels::kWheels[1]);
    const int rl = m.FindNode(CarModels::kWheels[2]);
    // All three wheels are needed, or the four values below stay as they were. The rear right one
    // is not looked at: the front pair gives the track for both axles. Front wheels at x -0.75 and
    // 0.75 make it 1.5.
    if (fl >= 0 && fr >= 0 && rl >= 0) {
        const Vector3 a = m.NodePosition(fl), b = m.NodePosition(fr), c = m.NodePosition(rl);
        d.trackWidth = b.x - a.x;
        d.frontAxle = a.z;
        d.rearAxle = c.z;
        // Has to be set before the body is measured, because GroundHeight reads the wheel radius.
        d.wheelRadius = CarModels::kTyreRadius * m.nodes[static_cast<size_t>(fl)].scale.x;
    }
    const int body = m.FindNode(CarModels::kBody);
    // A negative index means no such node, or a node without a mesh; the body's box then keeps its
    // earlier values.
    if (body >= 0 && m.nodes[static_cast<size_t>(body)].mesh >= 0) {
        const render::Bounds box =
            m.meshes[static_cast<size_t>(m.nodes[static_cast<size_t>(body)].mesh)].mesh->bounds();
        d.bodySize = box.size();
        // Goes from the mesh's space to the model's by the node's position, then to the car's by
        // the ground height: a box centre at height 0.1 on a node at 0.6 with the ground at 0.05
        // ends up at 0.75.
        d.bodyCenter = box.center + m.NodePosition(body) + Vector3{0.0f, GroundHeight(d), 0.0f};
    }
}

CarDresser::Dressed CarDresser::Dress(GameObject* car, const model::Model* m, const vehicle::CarDefinition& d) {
    Dressed dressed;
    if (m) {
        GameObject* shell = PlaceShell(car, *m, d);
        // Stays null when the model has no body node, so callers test `body` before painting it.
        if (engine::Transform* body = shell->transform()->Find(CarModels::kBody))
            dressed.body = body->gameObject()->GetComponent<render::MeshRenderer>();
        WireLamps(car, shell, dressed);
        SetLayerBelow(shell, d.layer);
    } else {
        GameObject* shell = SceneShapes::Box(
            car->transform(), "Shell", car->transform()->TransformPoint(d.bodyCenter), car->transform()->rotation(),
            d.bodySize, SceneShapes::Paint("PlainBody", {0.7f, 0.7f, 0.7f}), SceneShapes::Solidity::Visual);
        dressed.body = shell->GetComponent<render::MeshRenderer>();
    }
    dressed.wheels = FitTyres(car, d);
    // The tyres hang on the car's wheels and not under the shell, so the shell's pass has not
    // reached them. Rims copy this layer, so it must be set before they are fitted.
    for (engine::Transform* w : dressed.wheels) SetLayerBelow(w->gameObject(), d.layer);
    return dressed;
}

GameObject* CarDresser::Still(const model::Model& m, const std::string& name, engine::Transform* parent) {
    GameObject* car = model::ModelInstance::Create(m, name, parent);
    car->SetName(name);
    const std::shared_ptr<const model::Model> tyre = model::ModelLibrary::Get(CarModels::kTyre);
    for (const char* wheelName : CarModels::kWheels) {
        engine::Transform* wheel = car->transform()->Find(wheelName);
        if (!wheel) continue;
        // No scaling here, unlike in FitTyres: the model's wheel node carries the wheel's scale
        // itself, the same one Measure reads the radius from.
        GameObject* pivot = GameObject::Create("Wheel", wheel);
        if (std::string(wheelName).back() == 'L') pivot->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
        if (tyre) model::ModelInstance::Create(*tyre, "Tyre", pivot->transform());
        FitRim(pivot->transform(), 0, "Rim");
    }
    return car;
}

// Falls back to a plain box when the rim's model cannot be had, so the result is an object either
// way. It takes the wheel's layer as it is at this moment.
GameObject* CarDresser::FitRim(engine::Transform* wheel, int rim, const std::string& name) {
    const std::shared_ptr<const model::Model> made = model::ModelLibrary::Get(CarModels::RimFile(rim));
    GameObject* go =
        made ? model::ModelInstance::Create(*made, name, wheel)
             : SceneShapes::Box(wheel, name, wheel->position(), wheel->rotation(), {0.28f, 0.45f, 0.45f},
                                SceneShapes::Paint("PlainRim", {0.6f, 0.6f, 0.62f}), SceneShapes::Solidity::Visual);
    go->SetName(name);
    go->SetLayer(wheel->gameObject()->layer());
    return go;
}

}  // namespace scenes
