#include "SdlAudioOutput.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace {
constexpr double kMostQueued = 0.2;  // seconds of sound waiting at the device
constexpr double kPrimed = 0.05;    // silence queued first, so a late frame does not starve it

// Frames [first, first + count) of `clip` into `out` (interleaved), wrapping round for a loop
// and silent past the end otherwise.
void ReadFrames(const audio::AudioClip& clip, long first, long count, bool loop, std::vector<float>& out) {
    const int ch = clip.channels();
    const long total = clip.samples();
    out.assign(static_cast<size_t>(count) * ch, 0.0f);
    long done = 0;
    while (done < count && total > 0) {
        long at = first + done;
        if (loop) at %= total;
        if (at < 0 || at >= total) break;
        const long run = std::min(count - done, total - at);
        clip.GetData({out.data() + done * ch, static_cast<size_t>(run * ch)}, static_cast<int>(at));
        done += run;
        if (!loop) break;
    }
}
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

    mix_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    audio::AudioSystem* system = audio::AudioSystem::Find();
    // Sounds move on with game time, as the audio model plays them: a stopped clock holds them.
    const double speed = engine::Time::timeScale();
    if (system && speed > 0.0) {
        const bool paused = system->listenerPaused();
        for (const audio::PlayingSound& s : system->Playing()) {
            if (!s.samples || s.volume <= 0.0f || (paused && !s.ignoreListenerPause)) continue;
            const audio::AudioClip& clip = *s.samples;
            const double step = speed * s.pitch * clip.frequency() / kRate;  // clip frames per output frame
            const double start = static_cast<double>(s.time) * clip.frequency();
            const long first = static_cast<long>(std::floor(start));
            ReadFrames(clip, first, static_cast<long>(std::ceil(frames * step)) + 2, s.loop, source_);
            const int ch = clip.channels();
            const long have = static_cast<long>(source_.size()) / ch;
            for (long i = 0; i < frames; ++i) {
                const double pos = start - first + i * step;
                const long f = static_cast<long>(pos);
                if (f + 1 >= have) break;
                const float t = static_cast<float>(pos - f);
                auto sample = [&](int c) {
                    const float a = source_[f * ch + c], b = source_[(f + 1) * ch + c];
                    return a + (b - a) * t;
                };
                const float left = sample(0), right = ch > 1 ? sample(1) : left;
                mix_[i * 2] += left * s.volume;
                mix_[i * 2 + 1] += right * s.volume;
            }
        }
    }
    for (float& v : mix_) v = std::clamp(v, -1.0f, 1.0f);
    SDL_QueueAudio(device_, mix_.data(), static_cast<Uint32>(mix_.size() * sizeof(float)));
}
