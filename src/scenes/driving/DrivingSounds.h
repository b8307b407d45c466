#pragma once
#include <memory>

namespace audio {
class AudioClip;
}

namespace scenes {

// The driving scene's short sounds, made in code once per run and shared.
class DrivingSounds {
public:
    // A starter's whirr rising into the engine catching, under a second.
    static std::shared_ptr<audio::AudioClip> EngineStart();
    // The seat-belt reminder's short high beep.
    static std::shared_ptr<audio::AudioClip> BeltBeep();
    // Tyres squealing on tarmac, a loop.
    static std::shared_ptr<audio::AudioClip> TyreSkid();
    // An engine at idle, a deep pulsing note with its overtones, a loop (pitch it up with the revs).
    static std::shared_ptr<audio::AudioClip> EngineHum();
    // A two-tone car horn, a loop.
    static std::shared_ptr<audio::AudioClip> Horn();
};

}  // namespace scenes
