#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/SampleFormat.h"

namespace audio {

// A piece of sound: frames of one or more channels at a sample rate. Clips are shared assets
// (sources hold them by shared pointer), never scene objects.
class AudioClip {
public:
    static constexpr int kMaxChannels = 8;

    // A silent clip of `lengthSamples` frames for sounds made in code; fill it with SetData.
    // Nonsense sizes give nothing and are logged.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // Decodes a WAV image; nothing, with the reason in `error`, when it is malformed or compressed.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const uint8_t> bytes, std::string& error);
    // Reads a WAV file of at most the setting audio.max_wav_bytes (32 MiB); the clip takes the
    // file's stem as its name. A failure is logged.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Seconds at the clip's own rate (pitch 1).
    float length() const;
    // Frames, one sample per channel each.
    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    SampleFormat format() const { return format_; }

    // Interleaved samples in -1..1 starting at frame `offsetSamples`, as many as `out` holds.
    // False, with nothing copied, when the range leaves the clip.
    bool GetData(std::span<float> out, int offsetSamples) const;
    // Writes interleaved samples (clamped to -1..1) from frame `offsetSamples`.
    bool SetData(std::span<const float> in, int offsetSamples);

private:
    AudioClip(std::string name, int channels, int frequency, SampleFormat format, std::vector<uint8_t> pcm);
    bool RangeFits(size_t count, int offsetSamples) const;

    std::string name_;
    int channels_;
    int frequency_;
    int samples_;
    SampleFormat format_;
    std::vector<uint8_t> pcm_;
};

}  // namespace audio
