#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace audio {
class AudioSource;
}
namespace vehicle {
class CarController;
}

// The hum of a car's engine, from a looping source on the car, so the sound goes where the car
// goes: it runs while the engine runs on the car the player drives or on a car that moves (a
// parked car with its engine on stays quiet, as the traffic of a whole town would drown the
// player's own), its pitch rising with the revs.
class EngineSound : public engine::Component {
public:
    engine::Ref<audio::AudioSource> source;
    engine::Ref<vehicle::CarController> car;
    // Playback speed of the clip at idle and at the engine's top revs.
    float idlePitch = 0.8f;
    float topPitch = 2.4f;
    // km/h from which a car that is not the player's is heard.
    float movingSpeed = 2.0f;

    void Update() override;

private:
    bool Heard(const vehicle::CarController& car) const;
};
