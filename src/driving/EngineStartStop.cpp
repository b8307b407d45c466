/*
 * Links the two marked buttons of the driving screen to one car's engine. Start finds the buttons
 * and subscribes this component to their clicks, then subscribes the car found on this object or
 * above it to the two engine events. A click swaps the buttons and raises the matching event,
 * which is how the call reaches the car.
 */
#include "driving/EngineStartStop.h"

#include "driving/StartUI.h"
#include "driving/StopUI.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Find.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/CarController.h"

namespace {

// The marked button's object; the stop button starts hidden, so inactive objects count.
template <class Marker>
engine::GameObject* Marked() {
    Marker* marker = engine::FindObjectOfType<Marker>(true);
    return marker ? marker->gameObject() : nullptr;
}

void OnClick(engine::GameObject* target, EngineStartStop* self, void (EngineStartStop::*action)()) {
    if (!target) return;
    if (auto* button = target->GetComponent<ui::Button>()) button->onClick.AddListener(self, action);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void EngineStartStop::Start() {
    // The leading :: picks the global marker class, because the member of the same name hides it
    // inside this class.
    StartUI = Marked<::StartUI>();
    StopUI = Marked<::StopUI>();
    OnClick(StartUI.get(), this, &EngineStartStop::StartEngine);
    OnClick(StopUI.get(), this, &EngineStartStop::StopEngine);

    vehicle::CarController* car = GetComponentInParent<vehicle::CarController>();
    // Without a car the buttons still swap and the events are still raised; just the engine calls
    // are left out.
    if (!car) return;
    OnEngineStart.AddListener(car, &vehicle::CarController::StartEngine);
    OnEngineStop.AddListener(car, &vehicle::CarController::KillEngine);
}

void EngineStartStop::StartEngine() {
    if (EngineStartSound) audio::AudioSource::PlayClipAtPoint(EngineStartSound, transform()->root()->position());
    SetShown(StartUI, false);
    SetShown(StopUI, true);
    OnEngineStart.Invoke();
}

void EngineStartStop::StopEngine() {
    SetShown(StopUI, false);
    SetShown(StartUI, true);
    OnEngineStop.Invoke();
}
