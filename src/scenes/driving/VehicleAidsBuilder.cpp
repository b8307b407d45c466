#include "scenes/driving/VehicleAidsBuilder.h"

#include "driving/EngineStartStop.h"
#include "driving/HealthBar.h"
#include "driving/IndicatorsController.h"
#include "driving/RepairButton.h"
#include "driving/SeatbeltOption.h"
#include "platform/ui/Widgets.h"
#include "scenes/cars/CarDresser.h"
#include "scenes/content/CarModels.h"
#include "scenes/driving/DrivingSceneContext.h"
#include "scenes/driving/DrivingSounds.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;

// The reminder starts whenever an engine is started with the belt off; the screen's belt button
// takes the belt off or puts it on, the warning's button puts it on.
SeatbeltOption* BuildSeatBelt(engine::Transform* canvas, GameObject* cars, DrivingControls& controls) {
    auto* belt = GameObject::Create("SeatBelt", canvas)->AddComponent<SeatbeltOption>();
    belt->beltAlertBeep = DrivingSounds::BeltBeep();

    ui::Image* warning = ui::Widgets::MakeImage(canvas, "SeatBeltWarning");
    warning->color = {0.5f, 0.05f, 0.05f, 0.85f};
    UiLayout::Place(warning, {0.5f, 0.3f}, {0, 0}, {460, 110});
    UiLayout::Place(ui::Widgets::MakeText(warning->transform(), "Message", "FASTEN YOUR SEAT BELT"), {0.5f, 0.7f},
                    {0, 0}, {420, 36});
    controls.fastenBelt = UiLayout::Button(warning->transform(), "Fasten", "FASTEN", {0.5f, 0.25f}, {0, 0}, {160, 40});
    belt->seatBeltUI = warning->gameObject();
    controls.seatBeltPanel = warning->gameObject();
    controls.unfastenBelt = UiLayout::Button(canvas, "SeatBeltButton", "BELT", {0.0f, 1.0f}, {60, -130}, {100, 40});

    const Ref<SeatbeltOption> target = belt;
    controls.fastenBelt->onClick.AddListener([target] {
        if (target) target->FastenBelt();
    });
    controls.unfastenBelt->onClick.AddListener([target] {
        if (!target) return;
        if (target->isFasten)
            target->RemoveSeatBelt();
        else
            target->FastenBelt();
    });
    if (cars)
        for (EngineStartStop* engine : cars->GetComponentsInChildren<EngineStartStop>(true))
            engine->OnEngineStart.AddListener([target] {
                if (target && !target->isFasten) target->RemoveSeatBelt();
            });
    return belt;
}

RepairButton* BuildRepair(engine::Transform* canvas, DrivingControls& controls) {
    // The listener stays enabled while its button is hidden.
    auto* repair = GameObject::Create("Repair", canvas)->AddComponent<RepairButton>();
    // Above the brake pedal: beside it, it covered the pedal and a press on it braked as well.
    ui::Button* button = UiLayout::Button(canvas, "RepairButton", "REPAIR", {1.0f, 0.0f}, {-245, 255}, {140, 50});
    button->onClick.AddListener(repair, &RepairButton::Repair);
    button->gameObject()->SetActive(false);
    repair->RepairButtonUI = button->gameObject();
    controls.repair = button;
    return repair;
}

// Each car's indicator lamps are lit parts of its body, blinking from the car's own
// controller once it is on the road.
void BuildIndicators(GameObject* cars) {
    if (!cars) return;
    const std::string lamps = std::string(CarDresser::kShell) + "/" + CarModels::kIndicators;
    engine::Transform* list = cars->transform();
    for (int i = 0; i < list->childCount(); ++i) {
        engine::Transform* car = list->GetChild(i);
        engine::Transform* lights = car->Find(lamps);
        if (!lights) continue;
        auto* blinker = car->gameObject()->AddComponent<IndicatorsController>();
        blinker->delay = 0.5f;
        blinker->indicatorParent = lights->gameObject();
    }
}

// Shown by the chase missions; hidden otherwise. It stands in the left column under the
// mission's countdown: at the top in the middle the guidance arrow, which points at the target in
// a chase, would cover it.
HealthBar* BuildHealthBar(engine::Transform* canvas) {
    ui::Image* panel = ui::Widgets::MakeImage(canvas, "TargetHealth");
    panel->color = {0.0f, 0.0f, 0.0f, 0.6f};
    UiLayout::Place(panel, {0.0f, 1.0f}, {185, -375}, {300, 50});
    UiLayout::Place(ui::Widgets::MakeText(panel->transform(), "Caption", "TARGET"), {0.15f, 0.5f}, {0, 0}, {80, 30});
    ui::Image* fill = ui::Widgets::MakeImage(panel->transform(), "Fill");
    fill->color = {0.9f, 0.15f, 0.1f, 1.0f};
    fill->type = ui::Image::Type::Filled;
    fill->fillMethod = ui::Image::FillMethod::Horizontal;
    UiLayout::Place(fill, {0.63f, 0.5f}, {0, 0}, {200, 20});
    panel->gameObject()->SetActive(false);
    auto* bar = GameObject::Create("HealthBar", canvas)->AddComponent<HealthBar>();
    bar->HealthBarUI = panel->gameObject();
    bar->healthBarImage = fill;
    return bar;
}

}  // namespace

void VehicleAidsBuilder::Build(DrivingSceneContext& scene) {
    engine::Transform* canvas = scene.canvas->transform();
    scene.seatBelt = BuildSeatBelt(canvas, scene.carsContainer.get(), scene.controls);
    scene.repair = BuildRepair(canvas, scene.controls);
    BuildIndicators(scene.carsContainer.get());
    scene.healthBar = BuildHealthBar(canvas);
}

}  // namespace scenes
