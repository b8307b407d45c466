#pragma once
#include <SDL.h>

#include <vector>

#include "platform/audio/StereoMixer.h"

// The engine's sounds through the window's audio device: each frame the front end asks for the
// frame's length of sound, and what plays at that moment (AudioSystem::Playing: music, engine,
// one-shots at their volume as heard, with listener volume and pause) is mixed from each sound's
// position at its pitch, placed by the listener for sounds in the world (audio::StereoMixer),
// and queued. Mixing by game time keeps sound and picture together; the
// queue is kept short, so a slow frame never lets sound pile up behind the picture.
class SdlAudioOutput {
public:
    static constexpr int kRate = 44100;
    // Opens the default device; without one the game plays silently (logged).
    SdlAudioOutput();
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Mix(double seconds);

private:
    SDL_AudioDeviceID device_ = 0;
    double owed_ = 0.0;  // part of a sample frame carried to the next call
    audio::StereoMixer mixer_{kRate};
    std::vector<float> mix_;
};
