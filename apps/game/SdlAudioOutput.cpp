#include "SdlAudioOutput.h"

#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace {
constexpr double kMostQueued = 0.2;  // seconds of sound waiting at the device
constexpr double kPrimed = 0.05;     // silence queued first, so a late frame does not starve it
}  // namespace

SdlAudioOutput::SdlAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Debug::LogWarning(std::string("Sound: no audio (") + SDL_GetError() + "); playing silently");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device_) {
        engine::Debug::LogWarning(std::string("Sound: no audio device (") + SDL_GetError() + "); playing silently");
        return;
    }
    std::vector<float> silence(static_cast<size_t>(kPrimed * kRate) * 2, 0.0f);
    SDL_QueueAudio(device_, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Mix(double seconds) {
    if (!device_ || seconds <= 0.0) return;
    owed_ += seconds * kRate;
    const long frames = static_cast<long>(owed_);
    owed_ -= static_cast<double>(frames);
    const double queued = SDL_GetQueuedAudioSize(device_) / (2.0 * sizeof(float) * kRate);
    if (frames <= 0 || queued > kMostQueued) return;  // ahead of the picture: this frame's sound is dropped

    // Sounds move on with game time, as the audio model plays them: a stopped clock holds them.
    if (audio::AudioSystem* system = audio::AudioSystem::Find())
        mixer_.Mix(*system, engine::Time::timeScale(), frames, mix_);
    else
        mix_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    SDL_QueueAudio(device_, mix_.data(), static_cast<Uint32>(mix_.size() * sizeof(float)));
}
