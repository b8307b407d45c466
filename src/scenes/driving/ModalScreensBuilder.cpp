#include "scenes/driving/ModalScreensBuilder.h"

#include <initializer_list>

#include "missions/MissionsManager.h"
#include "scenes/driving/DrivingSceneContext.h"
#include "scenes/driving/ModalScreen.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;

// The driving screen's one stacking order for its panels, bottom to top: the notices, the
// reminders, a mission's details, its results, the screens the player opens, the fuel station
// and, over everything, the out-of-fuel screen. Each goes last among the canvas's children in
// that order, so where two meet the upper one is drawn over the other and takes the presses, and
// the gauges, the guidance arrow and the pads built before lie under all of them.
void Stack(std::initializer_list<GameObject*> bottomToTop) {
    for (GameObject* panel : bottomToTop)
        if (panel) panel->transform()->SetAsLastSibling();
}

}  // namespace

void ModalScreensBuilder::Build(DrivingSceneContext& scene) {
    DrivingControls& c = scene.controls;
    const MissionsManager* missions = scene.missions.manager.get();
    auto get = [](const Ref<GameObject>& ref) { return ref.get(); };
    // The controls screen's panel lies inside the full-screen holder of the control settings.
    GameObject* controlsScreen = c.controlsSettings ? c.controlsSettings->transform()->parent()->gameObject() : nullptr;
    Stack({missions ? get(missions->newMissionNotification) : nullptr,
           missions ? get(missions->AllMissionsCompletedUI) : nullptr, get(c.bonusCar), get(c.seatBeltPanel),
           missions ? get(missions->MissionsDetailsPopup) : nullptr,
           missions ? get(missions->MissionsCompletePopup) : nullptr,
           missions ? get(missions->MissionsFailedPopup) : nullptr, controlsScreen, get(c.fuelStation),
           get(c.outOfFuel)});

    // A mission's details and results hold the car on its brakes: in a fuel station the
    // station's screen would lie over their buttons with no way to drive out of it. They put it
    // away while they show; it comes back if the car is still there.
    if (missions)
        for (const Ref<GameObject>& panel :
             {missions->MissionsDetailsPopup, missions->MissionsCompletePopup, missions->MissionsFailedPopup})
            if (panel) panel->AddComponent<ModalScreen>()->held = {c.fuelStation};

    GameObject* outOfFuel = c.outOfFuel.get();
    if (!outOfFuel) return;
    auto* modal = outOfFuel->AddComponent<ModalScreen>();
    // Every panel that opens by itself: the popups of the missions, the bonus car's notice and the
    // belt's reminder, whose FASTEN would otherwise lie over REFILL. The timer and earnings
    // panels are part of the driving screen, not popups, and stay.
    modal->held = {c.bonusCar, c.seatBeltPanel};
    if (!missions) return;
    for (const Ref<GameObject>& popup :
         {missions->newMissionNotification, missions->MissionsDetailsPopup, missions->MissionsCompletePopup,
          missions->MissionsFailedPopup, missions->AllMissionsCompletedUI})
        modal->held.push_back(popup);
}

}  // namespace scenes
