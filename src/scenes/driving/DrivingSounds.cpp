/*
 * Synthesises the driving scene's sounds as mono sample data instead of loading recordings. One
 * helper draws a single tone from a pitch curve and a loudness curve, the other sums harmonics
 * into a steady loop. Each public method holds its clip in a function-local static, so the first
 * call does the work and later calls share that object. If the clip could not be created, the null
 * is kept for the rest of the run as well.
 */
#include "scenes/driving/DrivingSounds.h"

#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace scenes {

namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;

// `seconds` of a tone whose pitch and loudness follow the given curves over t in 0..1.
template <class Pitch, class Loudness>
std::shared_ptr<audio::AudioClip> Tone(const char* name, float seconds, Pitch pitch, Loudness loudness) {
    const int frames = static_cast<int>(seconds * kRate);
    auto clip = audio::AudioClip::Create(name, frames, 1, kRate);
    if (!clip) return nullptr;
    std::vector<float> samples(static_cast<size_t>(frames));
    float phase = 0.0f;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        // Adding up the phase step by step keeps the wave continuous when the pitch jumps; the
        // wrap keeps the float small and so precise.
        phase = std::fmod(phase + kTwoPi * pitch(t) / kRate, kTwoPi);
        samples[static_cast<size_t>(i)] = loudness(t) * std::sin(phase);
    }
    clip->SetData(samples, 0);
    return clip;
}

// A second of a 55 Hz note with two overtones, pulsed 25 times a second like an engine's
// firing; whole numbers of cycles of each, so the clip loops without a click.
std::shared_ptr<audio::AudioClip> Hum(const char* name) {
    auto clip = audio::AudioClip::Create(name, kRate, 1, kRate);
    if (!clip) return nullptr;
    std::vector<float> samples(static_cast<size_t>(kRate));
    for (int i = 0; i < kRate; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float note =
            std::sin(kTwoPi * 55.0f * t) + 0.5f * std::sin(kTwoPi * 110.0f * t) + 0.25f * std::sin(kTwoPi * 165.0f * t);
        const float pulse = 0.75f + 0.25f * std::sin(kTwoPi * 25.0f * t);
        // The overtones sum to at most 1.75, so the samples stay within 0.525.
        samples[static_cast<size_t>(i)] = 0.3f * note * pulse;
    }
    clip->SetData(samples, 0);
    return clip;
}

}  // namespace

std::shared_ptr<audio::AudioClip> DrivingSounds::EngineHum() {
    static const std::shared_ptr<audio::AudioClip> clip = Hum("EngineHum");
    return clip;
}

std::shared_ptr<audio::AudioClip> DrivingSounds::EngineStart() {
    // Pitch climbs from 40 to 76 Hz over the first 60%, then jumps to 110; loudness swells nearly
    // six times before that.
    static const std::shared_ptr<audio::AudioClip> clip = Tone(
        "EngineStart", 0.9f, [](float t) { return t < 0.6f ? 40.0f + 60.0f * t : 110.0f; },
        [](float t) { return 0.6f * (t < 0.6f ? 0.5f + 0.5f * std::sin(t * 60.0f) : 1.0f - (t - 0.6f) * 1.5f); });
    return clip;
}

std::shared_ptr<audio::AudioClip> DrivingSounds::BeltBeep() {
    // The last tenth fades from 0.5 to nothing, so the beep ends without a click.
    static const std::shared_ptr<audio::AudioClip> clip = Tone(
        "BeltBeep", 0.12f, [](float) { return 1760.0f; }, [](float t) { return t < 0.9f ? 0.5f : 5.0f * (1.0f - t); });
    return clip;
}

std::shared_ptr<audio::AudioClip> DrivingSounds::TyreSkid() {
    static const std::shared_ptr<audio::AudioClip> clip = Tone(
        "TyreSkid", 0.5f, [](float t) { return 900.0f + 140.0f * std::sin(t * 90.0f); }, [](float) { return 0.35f; });
    return clip;
}

std::shared_ptr<audio::AudioClip> DrivingSounds::Horn() {
    // Eight pairs of tones, each tone about 1/32 of a second long.
    static const std::shared_ptr<audio::AudioClip> clip = Tone(
        "Horn", 0.5f, [](float t) { return std::fmod(t * 8.0f, 1.0f) < 0.5f ? 420.0f : 520.0f; },
        [](float) { return 0.5f; });
    return clip;
}

}  // namespace scenes
