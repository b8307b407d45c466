/*
 * Assembles complete cars from catalogue entries. Build measures the car's model into a
 * definition, has CarBuilder make the car from it, and then adds the catalogue data, upgrade
 * figures, looks, paint, wheel tags, rims and shadow. The order counts: the model is measured
 * before the car is built, and the rims need the wheel pivots that Dress returns. BuildContainer
 * does this for the whole catalogue under one parent and leaves at most the first car active.
 */
#include "scenes/cars/CarFactory.h"

#include "core/CarObject.h"
#include "garage/CarBody.h"
#include "garage/CarUpgrade.h"
#include "garage/RingObject.h"
#include "garage/RingParent.h"
#include "garage/WheelsIdentifier.h"
#include "platform/engine/AwakeBatch.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/ColorLoader.h"
#include "platform/model/ModelLibrary.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/CarBuilder.h"
#include "scenes/cars/CarDresser.h"
#include "scenes/cars/CarSharedAssets.h"
#include "scenes/content/CarModels.h"
#include "scenes/content/PaintPalette.h"
#include "scenes/content/RimRange.h"

namespace scenes {

namespace {

using engine::GameObject;
using Wheel = WheelsIdentifier::TypeOfWheel;

// Every rim of the range on each wheel, the picked one shown.
void FitRims(const CarDresser::Dressed& dressed) {
    for (engine::Transform* wheel : dressed.wheels) {
        GameObject* rims = GameObject::Create("Rims", wheel);
        // Set before the loop, because FitRim copies the layer of the object it hangs the rim on,
        // which here is `rims`.
        rims->SetLayer(wheel->gameObject()->layer());
        // The rims are all made now and merely hidden, so each wheel holds kCount children in the
        // order of the range, and changing a rim needs no loading.
        for (int i = 0; i < RimRange::kCount; ++i) {
            GameObject* rim = CarDresser::FitRim(rims->transform(), i, "Rim" + std::to_string(i));
            rim->AddComponent<RingObject>();
            rim->SetActive(i == 0);
        }
        rims->AddComponent<RingParent>();
    }
}

// Tags the package's wheels for the garage's wheel lookups.
void TagWheels(GameObject* car) {
    const std::pair<const char*, Wheel> wheels[] = {
        {"Wheel FL", Wheel::FrontLeft},
        {"Wheel FR", Wheel::FrontRight},
        {"Wheel RL", Wheel::RearLeft},
        {"Wheel RR", Wheel::RearRight},
    };
    // The tags go on the wheel objects under the car's root, not on the pivots that carry tyre and
    // rims. A name that is not found is passed over.
    for (const auto& [name, position] : wheels)
        if (engine::Transform* wheel = car->transform()->Find(name))
            wheel->gameObject()->AddComponent<WheelsIdentifier>()->Wheel = position;
}

// Takes the catalogue's basic figures, without upgrades; AddUpgrades hands the same ones to
// CarUpgrade as its starting point. Without a model the body and wheels keep CarDefinition's
// defaults.
vehicle::CarDefinition DefinitionOf(const CarCatalogue::Entry& car, const model::Model* look) {
    vehicle::CarDefinition d{
        .name = car.name,
        .maxSpeed = car.driving.basicSpeed,
        .engineTorque = car.driving.basicTorque,
        .brakeTorque = car.driving.basicBrake,
    };
    if (look) CarDresser::Measure(*look, d);
    return d;
}

void AddUpgrades(GameObject* root, const CarCatalogue::Driving& d) {
    auto* upgrade = root->AddComponent<CarUpgrade>();
    upgrade->BasicSpeed = d.basicSpeed;
    upgrade->UpgradeSpeedFactor = d.speedPerLevel;
    upgrade->ExtraSpeedUpgrade = d.extraSpeed;
    upgrade->BasicTorque = d.basicTorque;
    upgrade->UpgradeTorqueFactor = d.torquePerLevel;
    upgrade->ExtraTorqueUpgrade = d.extraTorque;
    // The braking figures go into the fields named Force.
    upgrade->BasicForce = d.basicBrake;
    upgrade->UpgradeForceFactor = d.brakePerLevel;
    upgrade->ExtraBrakeUpgrade = d.extraBrake;
}

// A soft shadow on the ground under the body, reaching out beside it as it fades.
void AddShadow(GameObject* car, const vehicle::CarDefinition& definition) {
    auto* shadow = car->AddComponent<render::BlobShadow>();
    // Wider by 60 percent and longer by 30: a body 1.8 wide and 4.4 long gets a shadow of 2.88 by
    // 5.72.
    shadow->size = {definition.bodySize.x * 1.6f, definition.bodySize.z * 1.3f};
    shadow->opacity = 0.6f;
    // Follows the box's centre, so the shadow lies under the body even where that is not centred
    // on the car's root.
    shadow->offset = {definition.bodyCenter.x, definition.bodyCenter.z};
}

}  // namespace

// `index` picks the icon and the body materials and goes to the colour loader as the car's number,
// so it should be the car's place in the catalogue, as BuildContainer passes it.
GameObject* CarFactory::Build(const CarCatalogue::Entry& car, int index, engine::Transform* parent) {
    engine::AwakeBatch batch;  // the car's parts are all in place before any of them wakes
    CarSharedAssets& assets = *CarSharedAssets::Instance();
    // Held until the end of the function, because DefinitionOf and Dress get only the raw pointer.
    // It may be null, and both allow for that.
    const std::shared_ptr<const model::Model> look = model::ModelLibrary::Get(CarModels::FileOf(car.name));
    const vehicle::CarDefinition definition = DefinitionOf(car, look.get());
    GameObject* root = vehicle::CarBuilder::Build(definition, parent);

    auto* entry = root->AddComponent<CarObject>();
    entry->CarName = car.name;
    entry->CarPrice = car.price;
    entry->CarClass = car.carClass;
    entry->UseNameAsPrefsKey = car.useNameAsPrefsKey;
    entry->PrefsKey = car.prefsKey;
    entry->UIIcon = assets.Icon(index, car);
    entry->Skins = assets.BodyMaterials(index, car);
    AddUpgrades(root, car.driving);

    const CarDresser::Dressed dressed = CarDresser::Dress(root, look.get(), definition);
    // The body's paint is the car's own material, shared with the same car in the other scene.
    if (render::MeshRenderer* body = dressed.body) {
        // This is a copy of the list, so the change shows only once it is set back. Only the first
        // slot is replaced; the body's other materials stay the model's.
        auto materials = body->sharedMaterials();
        if (!entry->Skins.empty()) materials.front() = entry->Skins.front();
        body->SetSharedMaterials(std::move(materials));
        body->gameObject()->AddComponent<CarBody>();
        entry->body = body;
    }
    // Its saved colour, in the garage and on the road alike.
    auto* paint = root->AddComponent<legacy::ColorLoader>();
    // The very material put on the body above, so colouring it colours the body. Null for a car
    // without skins.
    paint->paintMaterial = entry->Skins.empty() ? nullptr : entry->Skins.front();
    paint->colors.assign(PaintPalette::kColors.begin(), PaintPalette::kColors.end());
    paint->carIndex = index;
    TagWheels(root);
    // Has to follow Dress, which makes the pivots and gives them their layer.
    FitRims(dressed);
    AddShadow(root, definition);
    return root;
}

GameObject* CarFactory::BuildContainer(const CarCatalogue& catalogue, const std::string& name, bool showFirst,
                                       engine::Transform* parent) {
    GameObject* container = GameObject::Create(name, parent);
    const auto& cars = catalogue.cars();
    for (size_t i = 0; i < cars.size(); ++i) {
        GameObject* car = Build(cars[i], static_cast<int>(i), container->transform());
        // With `showFirst` and three cars, car 0 stays active and 1 and 2 go off; without it all
        // three do. This happens after Build has returned and its AwakeBatch has ended.
        if (i != 0 || !showFirst) car->SetActive(false);
    }
    return container;
}

}  // namespace scenes
