/*
 * Builds WAV files byte by byte in memory and checks what the reader makes of them: shape and
 * sample values for good files, a refusal with a reason for bad ones. The Put functions append
 * fields, FmtBody and PutChunk form chunks from them, and Riff and Wav wrap these into a whole
 * file, so a test can vary one field or patch one byte of a good file. Most tests decode from
 * memory through AudioClip::FromWav; the fixture near the end writes real files to test loading,
 * logging and the size limit. The last test covers clips made without a file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app/Config.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/WavReader.h"
#include "platform/engine/Debug.h"
#include "support/ScratchDir.h"

using audio::AudioClip;
using audio::SampleFormat;
using audio::WavReader;

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, as WAV files need on any host; bits above the sixteenth are dropped. 0x8000
// becomes 00 80.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// The low half goes first: 0x12345678 becomes 78 56 34 12.
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Reads exactly four characters, so shorter names must be filled up with spaces, as in "fmt ".
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// The size field holds the length without padding, but an odd body is followed by one zero byte. A
// body of 3 bytes states 3 and takes up 4 + 4 + 3 + 1 = 12 bytes.
void PutChunk(Bytes& b, const char* tag, const Bytes& body) {
    PutTag(b, tag);
    Put32(b, static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() & 1) b.push_back(0);
}

// The defaults describe 16-bit mono PCM at 8000 Hz, so a test names only the fields it varies.
struct Fmt {
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    uint16_t subTag = 0;  // for the extensible form
};

Bytes FmtBody(const Fmt& f) {
    Bytes b;
    // Bytes per frame, from which the byte rate and block size follow: 16-bit stereo at rate 4
    // gives 4 and 16. The division drops a remainder, so 12 bits count as one byte.
    uint32_t frame = f.channels * (f.bits / 8u);
    Put16(b, f.tag);
    Put16(b, f.channels);
    Put32(b, f.rate);
    Put32(b, f.rate * frame);
    Put16(b, frame);
    Put16(b, f.bits);
    // The extensible form adds a length of 22 and then that many bytes: 2 for the valid bits, 4
    // for the channel mask and 16 for the sub-format, whose first two bytes carry the actual
    // encoding.
    if (f.tag == 0xFFFE) {
        Put16(b, 22);
        Put16(b, f.bits);
        Put32(b, 0);
        Put16(b, f.subTag);
        const uint8_t tail[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        b.insert(b.end(), std::begin(tail), std::end(tail));
    }
    return b;
}

// Chunks are written in the order given, without any check, so a test can leave one out or repeat
// it.
Bytes Riff(const std::vector<std::pair<const char*, Bytes>>& chunks) {
    Bytes body;
    PutTag(body, "WAVE");
    for (const auto& [tag, chunk] : chunks) PutChunk(body, tag, chunk);
    Bytes out;
    PutTag(out, "RIFF");
    // Counts "WAVE" and the chunks, but not the tag and this size field, so it is 8 less than the
    // file's length.
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// With a plain fmt chunk the samples start at byte 44: 12 for the RIFF header, 8 + 16 for fmt and
// 8 for the data chunk's header. The tests that patch bytes at fixed places rely on this layout.
Bytes Wav(const Fmt& f, const Bytes& data) { return Riff({{"fmt ", FmtBody(f)}, {"data", data}}); }

// Four 16-bit frames: 0.5, -1, 0, ~1.
Bytes Pcm16() {
    Bytes d;
    // A value is divided by 32768: 0x4000 is 16384 and gives 0.5. 0x7FFF falls one step short of
    // 1, which is why it is compared with a tolerance.
    for (uint32_t v : {0x4000u, 0x8000u, 0x0000u, 0x7FFFu}) Put16(d, v);
    return d;
}

std::vector<float> Samples(const AudioClip& clip) {
    // samples() counts frames, so the interleaved buffer needs that number times the channels.
    std::vector<float> out(static_cast<size_t>(clip.samples() * clip.channels()));
    EXPECT_TRUE(clip.GetData(out, 0));
    return out;
}

TEST(WavReader, AGood16BitFileBecomesAClipWithItsShapeAndSamples) {
    std::string error;
    // The 8 bytes of samples make two stereo frames of 4 bytes, and two frames at a rate of 4 last
    // half a second.
    auto clip = AudioClip::FromWav("horn", Wav({.channels = 2, .rate = 4}, Pcm16()), error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->name(), "horn");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 4);
    EXPECT_EQ(clip->samples(), 2);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    std::vector<float> s = Samples(*clip);
    EXPECT_FLOAT_EQ(s[0], 0.5f);
    EXPECT_FLOAT_EQ(s[1], -1.0f);
    EXPECT_FLOAT_EQ(s[2], 0.0f);
    EXPECT_NEAR(s[3], 1.0f, 1e-4f);
}

TEST(WavReader, EveryUncompressedEncodingIsRead) {
    Bytes float32;
    float half = -0.5f;
    uint32_t bits;
    // Copies the float's bit pattern, so that Put32 can write it in file order.
    std::memcpy(&bits, &half, 4);
    Put32(float32, bits);
    struct Case {
        const char* what;
        Fmt fmt;
        Bytes data;
        SampleFormat format;
        float first;
    };
    // Each row holds one sample. 8-bit data is unsigned around 128, so 0xC0 gives (192 - 128) /
    // 128 = 0.5, while the 24-bit 0xC00000 has its sign bit set and gives -0.5. The 8-bit and
    // 24-bit rows have odd lengths, so their padding must not count as a sample.
    const Case cases[] = {
        {"8-bit", {.bits = 8}, {0xC0}, SampleFormat::UInt8, 0.5f},
        {"24-bit", {.bits = 24}, {0x00, 0x00, 0xC0}, SampleFormat::Int24, -0.5f},
        {"32-bit", {.bits = 32}, {0x00, 0x00, 0x00, 0x40}, SampleFormat::Int32, 0.5f},
        {"float", {.tag = 3, .bits = 32}, float32, SampleFormat::Float32, -0.5f},
        {"extensible PCM", {.tag = 0xFFFE, .bits = 16, .subTag = 1}, {0x00, 0x40}, SampleFormat::Int16, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto clip = AudioClip::FromWav("x", Wav(c.fmt, c.data), error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->format(), c.format);
        EXPECT_EQ(clip->samples(), 1);
        EXPECT_FLOAT_EQ(Samples(*clip)[0], c.first);
    }
}

TEST(WavReader, ChunksItDoesNotNeedAreSkippedWithTheirPadding) {
    Bytes odd = {'a', 'b', 'c'};  // odd length: followed by a pad byte
    // If the pad byte after LIST were not skipped, the reader would look for the next chunk one
    // byte early and not find fmt. The chunk between fmt and data has to be passed over too.
    Bytes bytes = Riff({{"LIST", odd}, {"fmt ", FmtBody({})}, {"junk", {1, 2}}, {"data", Pcm16()}});
    std::string error;
    auto clip = AudioClip::FromWav("x", bytes, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->samples(), 4);
}

TEST(WavReader, MalformedTruncatedAndCompressedFilesAreRefusedWithAReason) {
    Bytes good = Wav({}, Pcm16());
    // Takes the file by value, so `good` stays intact for the next row. at() throws if a patch
    // would fall outside the file.
    auto with = [](Bytes b, size_t at, std::initializer_list<uint8_t> patch) {
        for (uint8_t v : patch) b.at(at++) = v;
        return b;
    };
    // The bytes go but the sizes in the headers stay, so the file promises more than it holds.
    Bytes truncated(good.begin(), good.end() - 3);
    Bytes riffTooBig = with(good, 4, {0xFF, 0xFF, 0x00, 0x00});
    // Three bytes are one and a half 16-bit mono frames.
    Bytes partialFrame = Wav({}, {0x01, 0x02, 0x03});
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    // The patches hit fixed offsets: 0 the file tag, 4 the RIFF size, 8 the form tag, 32 the block
    // size and 40 the data size. The block size is patched to 4 where 16-bit mono needs 2. The
    // ADPCM row also has an odd sample size, yet the encoding must be the reason given.
    const Case cases[] = {
        {"empty", {}, "truncated"},
        {"header cut short", Bytes(good.begin(), good.begin() + 10), "truncated"},
        {"cut inside the data", truncated, "truncated"},
        {"RIFF size beyond the file", riffTooBig, "truncated"},
        {"data size beyond the file", with(good, 40, {0xFF, 0x00, 0x00, 0x00}), "truncated"},
        {"not RIFF", with(good, 0, {'R', 'I', 'F', 'X'}), "not a RIFF"},
        {"not WAVE", with(good, 8, {'A', 'V', 'I', ' '}), "not a WAVE"},
        {"ADPCM", Wav({.tag = 2, .bits = 4}, {0, 0}), "unsupported encoding 0x0002"},
        {"MP3", Wav({.tag = 0x55}, Pcm16()), "unsupported encoding 0x0055"},
        {"extensible non-PCM", Wav({.tag = 0xFFFE, .subTag = 2}, Pcm16()), "unsupported encoding"},
        {"12-bit", Wav({.bits = 12}, Pcm16()), "sample size"},
        {"no channels", Wav({.channels = 0}, Pcm16()), "channel count"},
        {"no sample rate", Wav({.rate = 0}, Pcm16()), "sample rate"},
        {"block size lies", with(good, 32, {0x04}), "do not agree"},
        {"partial frame", partialFrame, "whole number of frames"},
        {"no data", Riff({{"fmt ", FmtBody({})}}), "no data chunk"},
        {"no fmt", Riff({{"data", Pcm16()}}), "no fmt chunk"},
        {"two fmt", Riff({{"fmt ", FmtBody({})}, {"fmt ", FmtBody({})}, {"data", Pcm16()}}), "more than one fmt"},
        {"short fmt", Riff({{"fmt ", Bytes(10, 0)}, {"data", Pcm16()}}), "too short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(AudioClip::FromWav("x", c.bytes, error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(WavReader, NoPrefixOrDamagedHeaderByteOfAGoodFileCrashesTheReader) {
    Bytes good = Wav({.channels = 2}, Pcm16());
    // The loop stops before the full length, so each prefix lacks at least one byte that the
    // headers promise and must be refused.
    for (size_t n = 0; n < good.size(); ++n) {
        std::string error;
        EXPECT_FALSE(WavReader::Read(std::span(good.data(), n), error)) << n;
    }
    // Covers the 44 bytes before the samples, three values for each.
    for (size_t at = 0; at < 44; ++at) {
        for (uint8_t v : {uint8_t{0x00}, uint8_t{0x7F}, uint8_t{0xFF}}) {
            Bytes damaged = good;
            damaged[at] = v;
            std::string error;
            if (auto wav = WavReader::Read(damaged, error)) {  // a harmless byte may still read
                // Whatever the damaged header claims, an accepted file must still consist of whole
                // frames. The division also relies on the reader having refused zero channels.
                EXPECT_EQ(wav->pcm.size() % (wav->channels * audio::BytesPerSample(wav->format)), 0u);
            }
        }
    }
}

class WavFileTest : public ::testing::Test {
protected:
    test_support::ScratchDir scratch{"wav-test"};
    // Refers into `scratch`, which must stay declared before it so that it is constructed first.
    const std::filesystem::path& dir = scratch.path();
    std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return dir / name;
    }
};

TEST_F(WavFileTest, AFileLoadsUnderItsStemAndAFailureIsLogged) {
    auto clip = AudioClip::LoadWav(Write("beltAlertBeep.wav", Wav({}, Pcm16())));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "beltAlertBeep");

    engine::LogCapture logs;
    Bytes cut = Wav({}, Pcm16());
    // One byte short: the data chunk states 8 bytes and 7 are there.
    cut.resize(cut.size() - 1);
    EXPECT_EQ(AudioClip::LoadWav(Write("cut.wav", cut)), nullptr);
    EXPECT_EQ(AudioClip::LoadWav(dir / "missing.wav"), nullptr);
    auto lines = logs.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("cut.wav: truncated"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("missing.wav"), std::string::npos) << lines[1];
}

TEST_F(WavFileTest, AFileLargerThanTheSettingIsRefusedUnreadAndOneAtItLoads) {
    const Bytes wav = Wav({}, Bytes(4000, 0));
    engine::LogCapture logs;
    // The file is 44 + 4000 = 4044 bytes long, so the limits are 4043, which refuses it, and 4044,
    // which lets it through. The message checked below names the first.
    for (const std::size_t limit : {wav.size() - 1, wav.size()}) {
        app::Config::Set("audio.max_wav_bytes", std::to_string(limit));
        EXPECT_EQ(AudioClip::LoadWav(Write("big.wav", wav)) != nullptr, limit == wav.size()) << limit;
    }
    // Settings are shared by the process, so the tiny limit must not stay in force for tests that
    // run later.
    app::Config::Set("audio.max_wav_bytes", "33554432");
    EXPECT_TRUE(logs.Contains("big.wav: the file of " + std::to_string(wav.size()) + " bytes is larger than " +
                              std::to_string(wav.size() - 1) + " (setting audio.max_wav_bytes)"));
}

TEST(AudioClip, ClipsMadeInCodeHoldWhatIsWrittenWithinTheirBounds) {
    auto clip = AudioClip::Create("tone", 4, 2, 8);
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    const float in[] = {0.25f, -0.25f, 2.0f, -2.0f};
    // Offsets count frames, not values: the four values are two stereo frames and fill frames 2
    // and 3, the last of the clip. The values of 2 and -2 come back limited to 1 and -1.
    EXPECT_TRUE(clip->SetData(in, 2));
    std::vector<float> out(4);
    EXPECT_TRUE(clip->GetData(out, 2));
    EXPECT_EQ(out, (std::vector<float>{0.25f, -0.25f, 1.0f, -1.0f}));
    EXPECT_FALSE(clip->SetData(in, 3));  // one frame too many
    EXPECT_FALSE(clip->GetData(out, -1));

    engine::LogCapture logs;
    // Zero frames, nine channels and a zero frequency are each refused with a null clip and one
    // line in the log.
    EXPECT_EQ(AudioClip::Create("none", 0, 1, 8000), nullptr);
    EXPECT_EQ(AudioClip::Create("wide", 10, 9, 8000), nullptr);
    EXPECT_EQ(AudioClip::Create("still", 10, 1, 0), nullptr);
    EXPECT_EQ(logs.Lines().size(), 3u);
}

}  // namespace
