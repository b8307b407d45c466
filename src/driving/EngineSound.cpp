/*
 * Each frame, decides whether the car's engine should be audible, then starts or stops the source
 * and sets its pitch from where the revs lie between idle and maximum.
 */
#include "driving/EngineSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Mathf.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"

bool EngineSound::Heard(const vehicle::CarController& c) const {
    if (!c.engineRunning) return false;
    const vehicle::VehicleSceneManager* scene = vehicle::VehicleSceneManager::Instance();
    return (scene && scene->activePlayerVehicle() == &c) || c.speed() >= movingSpeed;
}

void EngineSound::Update() {
    audio::AudioSource* s = source.get();
    const vehicle::CarController* c = car.get();
    if (!s) return;
    if (!c || !Heard(*c)) {
        if (s->isPlaying()) s->Stop();
        return;
    }
    const vehicle::Gearbox& box = c->gearbox;
    const float span = box.maxRPM - box.idleRPM;
    // Idle 1000 and maximum 7000 give a span of 6000, so 4000 rpm reads 0.5 and the default pitch
    // becomes 1.6. A span of zero or less counts as idle, which avoids the division.
    const float revs = span > 0.0f ? engine::Mathf::Clamp01((c->engineRPM() - box.idleRPM) / span) : 0.0f;
    s->pitch = engine::Mathf::Lerp(idlePitch, topPitch, revs);
    if (!s->isPlaying()) s->Play();
}
