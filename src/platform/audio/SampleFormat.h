#pragma once

namespace audio {

// How one sample of a clip is stored. Clips keep the encoding they were loaded with, so a long
// music track costs its file size in memory, not four bytes a sample.
enum class SampleFormat { UInt8, Int16, Int24, Int32, Float32 };

constexpr int BytesPerSample(SampleFormat format) {
    switch (format) {
        case SampleFormat::UInt8: return 1;
        case SampleFormat::Int16: return 2;
        case SampleFormat::Int24: return 3;
        case SampleFormat::Int32: return 4;
        case SampleFormat::Float32: return 4;
    }
    return 1;
}

}  // namespace audio
