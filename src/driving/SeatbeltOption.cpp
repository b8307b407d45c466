#include "driving/SeatbeltOption.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Find.h"
#include "platform/engine/Transform.h"
#include "platform/vehicle/VehicleCamera.h"

namespace {
// Beeps at the normal pace before the alert turns urgent.
constexpr int kPatientBeeps = 10;
}  // namespace

void SeatbeltOption::Start() {
    ShowWarning(false);
    isFasten = false;
    _Camera = engine::FindObjectOfType<vehicle::VehicleCamera>();
}

void SeatbeltOption::RemoveSeatBelt() {
    ShowWarning(true);
    isFasten = false;
    StartBeep();
}

void SeatbeltOption::FastenBelt() {
    isFasten = true;
    ShowWarning(false);
    CancelInvoke();
}

// One beeper however often the belt is found off (every START with the belt off finds it so):
// a second would beep over the first.
void SeatbeltOption::StartBeep() {
    if (IsInvoking(&SeatbeltOption::Beep)) return;
    InvokeRepeating(&SeatbeltOption::Beep, 0.0f, BeepDelay);
}

void SeatbeltOption::Beep() {
    if (isFasten) return;
    const vehicle::VehicleCamera* camera = _Camera.get();
    // At the listener's own position the beep is heard at full volume.
    const engine::Vector3 at = camera ? camera->transform()->position() : transform()->position();
    audio::AudioSource::PlayClipAtPoint(beltAlertBeep, at);
    ++count;
    // The eleventh beep is the first to pass this test. The running repeat keeps its old interval,
    // so it is cancelled and started anew: the default 0.5 s becomes 0.25 s. The flag keeps the
    // delay from being halved again.
    if (count > kPatientBeeps && !isHighAlert) {
        isHighAlert = true;
        CancelInvoke(&SeatbeltOption::Beep);
        BeepDelay *= 0.5f;
        StartBeep();
    }
}

void SeatbeltOption::ShowWarning(bool shown) {
    if (engine::GameObject* panel = seatBeltUI.get()) panel->SetActive(shown);
}
