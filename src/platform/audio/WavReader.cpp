/*
 * Parses a WAV image held in memory into its format and raw sample bytes, or refuses it with a
 * reason. Read checks the RIFF header, then walks the chunks, handing the fmt chunk to
 * ReadFormatChunk and noting where the data chunk lies; the other chunks are stepped over. Only
 * after the walk are the two matched against each other, so they may come in either order. The
 * small byte helpers do no bounds checks: whoever calls them must have checked the length first.
 */
#include "platform/audio/WavReader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <string_view>

namespace audio {

namespace {

constexpr uint16_t kFormatPcm = 0x0001;
constexpr uint16_t kFormatFloat = 0x0003;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// The tail shared by the sub-format GUIDs of WAVE_FORMAT_EXTENSIBLE; the first two bytes carry
// the plain format tag.
constexpr std::array<uint8_t, 14> kSubFormatTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                    0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

uint16_t Le16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

// Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
// shifted into the sign bit.
uint32_t Le32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

bool TagIs(std::span<const uint8_t> b, size_t at, std::string_view tag) {
    return std::equal(tag.begin(), tag.end(), b.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char c, uint8_t v) { return static_cast<uint8_t>(c) == v; });
}

std::string TagText(std::span<const uint8_t> b, size_t at) {
    std::string out;
    for (size_t i = 0; i < 4; ++i) {
        char c = static_cast<char>(b[at + i]);
        out += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    return out;
}

struct Format {
    uint16_t tag = 0;
    int channels = 0;
    int frequency = 0;
    int bits = 0;
    uint32_t blockAlign = 0;
};

// Offsets follow the fmt layout: tag 0, channels 2, rate 4, byte rate 8, block size 12, bits 14.
// On failure `error` is set and nothing is returned; a returned Format has a plain PCM or float
// tag and a nonzero blockAlign.
std::optional<Format> ReadFormatChunk(std::span<const uint8_t> chunk, std::string& error) {
    if (chunk.size() < 16) {
        error = "fmt chunk is too short";
        return std::nullopt;
    }
    Format f;
    f.tag = Le16(chunk, 0);
    f.channels = Le16(chunk, 2);
    uint32_t rate = Le32(chunk, 4);
    uint32_t byteRate = Le32(chunk, 8);
    f.blockAlign = Le16(chunk, 12);
    f.bits = Le16(chunk, 14);

    if (f.tag == kFormatExtensible) {
        // The extension's own size stands at offset 16 and must cover 22 bytes: 18 + 22 = 40 in
        // all, which also keeps the reads up to offset 39 inside the chunk.
        if (chunk.size() < 40 || Le16(chunk, 16) < 22) {
            error = "extensible fmt chunk is too short";
            return std::nullopt;
        }
        // Fewer valid bits than stored ones are accepted; samples are still read at their stored
        // width.
        int validBits = Le16(chunk, 18);
        if (validBits > f.bits) {
            error = "extensible fmt chunk claims more valid bits than it stores";
            return std::nullopt;
        }
        if (!std::equal(kSubFormatTail.begin(), kSubFormatTail.end(), chunk.begin() + 26)) {
            error = "unsupported extensible sub-format";
            return std::nullopt;
        }
        // The real encoding replaces the extensible tag, so the checks below serve both header
        // forms. A sub-format that names the extensible tag again is refused there.
        f.tag = Le16(chunk, 24);
    }
    if (f.tag != kFormatPcm && f.tag != kFormatFloat) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%04X", static_cast<unsigned>(f.tag));
        error = std::string("unsupported encoding ") + hex + " (only uncompressed PCM is read)";
        return std::nullopt;
    }
    if (f.channels < 1 || f.channels > WavReader::kMaxChannels) {
        error = "unsupported channel count " + std::to_string(f.channels);
        return std::nullopt;
    }
    // Compared while still unsigned, so a huge rate cannot turn negative in the conversion to int
    // below.
    if (rate < 1 || rate > static_cast<uint32_t>(WavReader::kMaxFrequency)) {
        error = "unsupported sample rate " + std::to_string(rate);
        return std::nullopt;
    }
    f.frequency = static_cast<int>(rate);
    bool intBits = f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    if ((f.tag == kFormatPcm && !intBits) || (f.tag == kFormatFloat && f.bits != 32)) {
        error = "unsupported sample size of " + std::to_string(f.bits) + " bits";
        return std::nullopt;
    }
    // The redundant sizes must match exactly: 2 channels of 16 bits make 4-byte frames, and at
    // 44100 Hz a byte rate of 176400. The limits on channels and rate keep the product within 32
    // bits.
    uint32_t frameBytes = static_cast<uint32_t>(f.channels) * static_cast<uint32_t>(f.bits / 8);
    if (f.blockAlign != frameBytes || byteRate != rate * frameBytes) {
        error = "fmt chunk sizes do not agree with its channels and sample size";
        return std::nullopt;
    }
    return f;
}

// Relies on ReadFormatChunk having limited the bits to 8, 16, 24 or 32, so the default stands for
// 32-bit integers only.
SampleFormat SampleFormatOf(const Format& f) {
    if (f.tag == kFormatFloat) return SampleFormat::Float32;
    switch (f.bits) {
        case 8: return SampleFormat::UInt8;
        case 16: return SampleFormat::Int16;
        case 24: return SampleFormat::Int24;
        default: return SampleFormat::Int32;
    }
}

}  // namespace

std::optional<WavData> WavReader::Read(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12) {
        error = "truncated: too short for a RIFF header";
        return std::nullopt;
    }
    if (!TagIs(bytes, 0, "RIFF")) {
        error = "not a RIFF file";
        return std::nullopt;
    }
    if (!TagIs(bytes, 8, "WAVE")) {
        error = "not a WAVE file";
        return std::nullopt;
    }
    // Held in 64 bits so that adding 8 cannot wrap. The size counts from offset 8 on and so
    // includes the 4 bytes of "WAVE", hence the minimum of 4.
    uint64_t riffSize = Le32(bytes, 4);
    if (riffSize < 4) {
        error = "RIFF size is too small";
        return std::nullopt;
    }
    if (riffSize + 8 > bytes.size()) {
        error = "truncated: the file holds " + std::to_string(bytes.size()) + " of " + std::to_string(riffSize + 8) +
                " bytes";
        return std::nullopt;
    }
    // The declared size bounds the walk, not the buffer: bytes after it are ignored.
    const size_t end = static_cast<size_t>(riffSize + 8);

    std::optional<Format> format;
    std::span<const uint8_t> data;
    bool haveData = false;
    size_t at = 12;
    while (at < end) {
        if (end - at < 8) {
            error = "truncated chunk header";
            return std::nullopt;
        }
        uint32_t size = Le32(bytes, at + 4);
        // Compared by subtraction, which cannot underflow since at least 8 bytes remain, whereas
        // adding `size` to `at` might overflow where size_t has 32 bits.
        if (size > end - at - 8) {
            error = "truncated: chunk '" + TagText(bytes, at) + "' runs past the end";
            return std::nullopt;
        }
        std::span<const uint8_t> body = bytes.subspan(at + 8, size);
        if (TagIs(bytes, at, "fmt ")) {
            if (format) {
                error = "more than one fmt chunk";
                return std::nullopt;
            }
            format = ReadFormatChunk(body, error);
            if (!format) return std::nullopt;
        } else if (TagIs(bytes, at, "data")) {
            if (haveData) {
                error = "more than one data chunk";
                return std::nullopt;
            }
            haveData = true;
            // Only a view into the caller's bytes for now; the copy waits until everything has
            // been checked.
            data = body;
        }
        // Chunks are word aligned; a last odd chunk without its pad byte is common and harmless.
        at += 8 + static_cast<size_t>(size) + (size & 1u);
    }
    if (!format) {
        error = "no fmt chunk";
        return std::nullopt;
    }
    if (!haveData) {
        error = "no data chunk";
        return std::nullopt;
    }
    // The divisor cannot be 0, as ReadFormatChunk demands at least one channel and 8 bits. An
    // empty data chunk passes and yields a clip of no frames.
    if (data.size() % format->blockAlign != 0) {
        error = "data chunk does not hold a whole number of frames";
        return std::nullopt;
    }
    // Keeps the frame count within what an int can hold.
    if (data.size() / format->blockAlign > static_cast<size_t>(INT_MAX)) {
        error = "too many frames";
        return std::nullopt;
    }

    WavData out;
    out.channels = format->channels;
    out.frequency = format->frequency;
    out.format = SampleFormatOf(*format);
    out.pcm.assign(data.begin(), data.end());
    return out;
}

}  // namespace audio
