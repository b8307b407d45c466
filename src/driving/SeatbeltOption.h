#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace audio {
class AudioClip;
}
namespace vehicle {
class VehicleCamera;
}

// The seat-belt reminder: with the belt off a warning panel shows and a beep repeats, twice as
// fast once it has been ignored for ten beeps, until the belt is fastened.
class SeatbeltOption : public engine::Component {
public:
    engine::Ref<engine::GameObject> seatBeltUI;
    std::shared_ptr<audio::AudioClip> beltAlertBeep;
    // Seconds between beeps; halved for good once the alert turns urgent.
    float BeepDelay = 0.5f;
    // The driving camera, found at start: the beep sounds where the player hears it best.
    engine::Ref<vehicle::VehicleCamera> _Camera;
    bool isFasten = false;
    // Beeps since the start of the scene; the urgency never wears off within a run.
    int count = 0;
    bool isHighAlert = false;

    void RemoveSeatBelt();
    void FastenBelt();
    void StartBeep();

    void Start() override;

private:
    void Beep();
    void ShowWarning(bool shown);
};
