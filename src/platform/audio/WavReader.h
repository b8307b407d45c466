#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/SampleFormat.h"

namespace audio {

// The sound data of a WAV image: interleaved frames in the file's own sample encoding.
struct WavData {
    int channels = 0;
    int frequency = 0;
    SampleFormat format = SampleFormat::Int16;
    std::vector<uint8_t> pcm;
};

// Reads uncompressed WAV images (integer PCM of 8, 16, 24 or 32 bits, or 32-bit float). Strict on
// purpose: a file that is cut short, declares sizes it does not hold, or carries a compressed
// encoding is refused with a reason instead of being half-read.
class WavReader {
public:
    static constexpr int kMaxChannels = 8;
    static constexpr int kMaxFrequency = 768000;

    // The decoded data, or nothing with the reason in `error`.
    static std::optional<WavData> Read(std::span<const uint8_t> bytes, std::string& error);
};

}  // namespace audio
