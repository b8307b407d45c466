// The WAV reader over sound files from the assets (or anywhere a modder puts one).
#include <span>

#include "FuzzSupport.h"
#include "platform/audio/WavReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto wav = audio::WavReader::Read(std::span<const uint8_t>(data, size), error);
    if (!wav) {
        fuzz::Check(!error.empty());
        return 0;
    }
    fuzz::Check(wav->channels >= 1 && wav->channels <= audio::WavReader::kMaxChannels);
    fuzz::Check(wav->frequency >= 1 && wav->frequency <= audio::WavReader::kMaxFrequency);
    fuzz::Check(wav->pcm.size() <= size);
    return 0;
}
