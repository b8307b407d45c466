/*
 * Stores a sound as interleaved little-endian bytes in its sample format and converts to and from
 * floats on access. A file passes LoadWav's size check, then FromWav and WavReader, and ends in
 * the private constructor; Create gets there with zeroed Float32 bytes. GetData and SetData check
 * their range with RangeFits, then walk the bytes with ReadSample or WriteSample. The format is
 * fixed at construction, so writing floats into an Int16 clip rounds them to 16 bits.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/app/NumberSetting.h"
#include "platform/audio/WavReader.h"
#include "platform/engine/Debug.h"

namespace audio {

namespace {

// Sounds are read whole and kept decoded, at twice and more the file's size: the shipped ones are
// well under a megabyte, and a file swapped for a huge one must not take the game's memory with it.
constexpr std::uint64_t kDefaultMaxWavBytes = 32ull << 20;

float Clamp1(float v) {
    // NaN compares false with both bounds and would slip through the clamp, so it becomes silence
    // here.
    if (std::isnan(v)) return 0.0f;
    return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
}

float ReadSample(const uint8_t* p, SampleFormat format) {
    switch (format) {
        // Unsigned bytes are centred on 128: 0 gives -1, 128 gives 0 and 255 gives 0.9921875.
        case SampleFormat::UInt8: return (static_cast<int>(p[0]) - 128) / 128.0f;
        case SampleFormat::Int16: {
            // The cast to int16_t turns the top bit into the sign: bytes 00 80 make 0x8000, which
            // is -32768 and reads as -1.
            auto v = static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
            return v / 32768.0f;
        }
        case SampleFormat::Int24: {
            int32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
            // Extends the 24-bit sign by hand: 0xFFFFFF is 16777215, and less 16777216 that is -1.
            if (v & 0x800000) v -= 0x1000000;
            return static_cast<float>(v) / 8388608.0f;
        }
        case SampleFormat::Int32: {
            // The top byte is made unsigned before the shift, because 0x80 << 24 does not fit an
            // int.
            uint32_t u = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
            return static_cast<float>(static_cast<double>(static_cast<int32_t>(u)) / 2147483648.0);
        }
        case SampleFormat::Float32: {
            uint32_t u = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
            float f;
            std::memcpy(&f, &u, sizeof f);
            return Clamp1(f);
        }
    }
    return 0.0f;
}

// Writes the low byte first whatever the machine's own order. Negative samples arrive in two's
// complement, so -2 in two bytes is FE FF.
void WriteLe(uint8_t* p, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void WriteSample(uint8_t* p, float v, SampleFormat format) {
    v = Clamp1(v);
    switch (format) {
        case SampleFormat::UInt8: p[0] = static_cast<uint8_t>(std::lround(v * 127.0f) + 128); return;
        // Scaling by 32767 rather than 32768 keeps +1 inside the type. Reading divides by 32768,
        // so a written 1.0 comes back as about 0.99997, and -1.0 is stored as -32767.
        case SampleFormat::Int16: WriteLe(p, static_cast<uint32_t>(std::lround(v * 32767.0f)), 2); return;
        case SampleFormat::Int24: WriteLe(p, static_cast<uint32_t>(std::lround(v * 8388607.0f)), 3); return;
        case SampleFormat::Int32:
            // Done in double because a float cannot hold 2147483647: it would round up to
            // 2147483648, and full scale would turn into the most negative sample.
            WriteLe(p, static_cast<uint32_t>(std::llround(static_cast<double>(v) * 2147483647.0)), 4);
            return;
        case SampleFormat::Float32: {
            uint32_t u;
            std::memcpy(&u, &v, sizeof u);
            WriteLe(p, u, 4);
            return;
        }
    }
}

}  // namespace

// The frame count comes from the byte count, and division drops an incomplete last frame: 10 bytes
// of stereo Int16 make 2 frames. It must be worked out before pcm is moved from, which holds
// because samples_ is declared ahead of pcm_; it uses the parameter format since format_ is not
// yet set at that point. The channel count must not be zero.
AudioClip::AudioClip(std::string name, int channels, int frequency, SampleFormat format, std::vector<uint8_t> pcm)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      samples_(static_cast<int>(pcm.size() / (static_cast<size_t>(channels) * BytesPerSample(format)))),
      format_(format),
      pcm_(std::move(pcm)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples < 1 || channels < 1 || channels > kMaxChannels || frequency < 1) {
        engine::Debug::LogError("AudioClip '" + name +
                                "' needs at least one frame, 1 to 8 channels and a positive frequency");
        return nullptr;
    }
    // The vector starts as zero bytes, which read as 0.0f. Widening to size_t before multiplying
    // keeps a long clip from overflowing int.
    std::vector<uint8_t> pcm(static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels) *
                             BytesPerSample(SampleFormat::Float32));
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), channels, frequency, SampleFormat::Float32, std::move(pcm)));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const uint8_t> bytes, std::string& error) {
    std::optional<WavData> wav = WavReader::Read(bytes, error);
    if (!wav) return nullptr;
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), wav->channels, wav->frequency, wav->format, std::move(wav->pcm)));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
    auto fail = [&](const std::string& why) {
        engine::Debug::LogError("Could not load audio clip " + path.string() + ": " + why);
        return nullptr;
    };
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return fail(ec.message());
    const std::uint64_t limit = app::NumberSetting::PositiveWhole("audio.max_wav_bytes", kDefaultMaxWavBytes);
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > limit)
        return fail("the file of " + std::to_string(size) + " bytes is larger than " + std::to_string(limit) +
                    " (setting audio.max_wav_bytes)");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open the file");
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // An empty file skips the read and leaves the verdict to FromWav. A file that has shrunk since
    // its size was taken fails here.
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return fail("cannot read the file");
    std::string error;
    std::shared_ptr<AudioClip> clip = FromWav(path.stem().string(), bytes, error);
    if (!clip) return fail(error);
    return clip;
}

float AudioClip::length() const { return static_cast<float>(static_cast<double>(samples_) / frequency_); }

// The count is in samples but the offset is in frames. In a stereo clip of 100 frames, offset 90
// gives first 180 of total 200, so up to 20 values fit. Comparing with total - first, after first
// <= total, avoids the overflow that first + count could have. An empty range right at the end
// fits.
bool AudioClip::RangeFits(size_t count, int offsetSamples) const {
    if (offsetSamples < 0) return false;
    size_t first = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
    size_t total = static_cast<size_t>(samples_) * static_cast<size_t>(channels_);
    return first <= total && count <= total - first;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    if (!RangeFits(out.size(), offsetSamples)) return false;
    const size_t step = BytesPerSample(format_);
    const uint8_t* p = pcm_.data() + static_cast<size_t>(offsetSamples) * channels_ * step;
    for (float& v : out) {
        v = ReadSample(p, format_);
        p += step;
    }
    return true;
}

bool AudioClip::SetData(std::span<const float> in, int offsetSamples) {
    if (!RangeFits(in.size(), offsetSamples)) return false;
    const size_t step = BytesPerSample(format_);
    uint8_t* p = pcm_.data() + static_cast<size_t>(offsetSamples) * channels_ * step;
    for (float v : in) {
        WriteSample(p, v, format_);
        p += step;
    }
    return true;
}

}  // namespace audio
